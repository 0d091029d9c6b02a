# talvenor_layer(NAME [LOWER...]): the static library talvenor_NAME built from
# src/NAME/*.cc (the program's entry, main.cc, excepted), linked to the layers
# below it. Its include root holds src/NAME alone, so code that includes a
# header of a layer it does not link to is not compiled.
function(talvenor_layer name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cc)
  list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${name}/main.cc)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${root}/${name} SYMBOLIC)
  add_library(talvenor_${name} STATIC ${sources})
  target_include_directories(talvenor_${name} PUBLIC ${root})
  foreach(lower ${ARGN})
    target_link_libraries(talvenor_${name} PUBLIC talvenor_${lower})
  endforeach()
endfunction()
