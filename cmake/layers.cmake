# The program's layers, from the bottom up, each with the layers below it
# that it may use. This list is the one place that says so: the program's
# build, the fuzz targets' build and the include rule all read it.
#   records   the shared records (fields, types, names, the target, the view)
#   console   screen, keyboard, line editor
#   generator the program text, written into a sink (records)
#   driver    entry, database selection, structure reader, files, notes
#             (records, console, generator)
set(TALVENOR_LAYERS "records:" "console:" "generator:records" "driver:records,console,generator")
get_filename_component(TALVENOR_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# talvenor_layer(NAME [LOWER...]): the static library talvenor_NAME built from
# src/NAME/*.cc (the program's entry, main.cc, excepted), linked to the layers
# below it. Its include root holds src/NAME alone, so code that includes a
# header of a layer it does not link to is not compiled.
function(talvenor_layer name)
  file(GLOB sources CONFIGURE_DEPENDS ${TALVENOR_ROOT}/src/${name}/*.cc)
  list(REMOVE_ITEM sources ${TALVENOR_ROOT}/src/${name}/main.cc)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${TALVENOR_ROOT}/src/${name} ${root}/${name} SYMBOLIC)
  add_library(talvenor_${name} STATIC ${sources})
  target_include_directories(talvenor_${name} PUBLIC ${root})
  foreach(lower ${ARGN})
    target_link_libraries(talvenor_${name} PUBLIC talvenor_${lower})
  endforeach()
  add_dependencies(talvenor_${name} talvenor_include_rule)
endfunction()

# talvenor_layers(): every layer's library, and the include rule checked
# before any of them is built: an include names a header of its own layer or
# of one below it as "layer/file.h", never by a relative path (which the
# include roots alone would let through).
function(talvenor_layers)
  file(GLOB_RECURSE layer_files CONFIGURE_DEPENDS ${TALVENOR_ROOT}/src/*.h ${TALVENOR_ROOT}/src/*.cc)
  set(stamp ${CMAKE_BINARY_DIR}/include_rule.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${TALVENOR_ROOT}/src
            -P ${TALVENOR_ROOT}/cmake/check_includes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${layer_files} ${TALVENOR_ROOT}/cmake/check_includes.cmake
            ${TALVENOR_ROOT}/cmake/layers.cmake
    VERBATIM
    COMMENT "Checking that every include points down the layers")
  add_custom_target(talvenor_include_rule DEPENDS ${stamp})
  foreach(entry ${TALVENOR_LAYERS})
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 name)
    set(lower)
    list(LENGTH parts n)
    if(n GREATER 1)
      list(GET parts 1 lower)
      string(REPLACE "," ";" lower "${lower}")
    endif()
    talvenor_layer(${name} ${lower})
  endforeach()
endfunction()
