#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace talvenor {

// What became of a file written only where no file of its name is.
struct NewFile {
  enum class Outcome { kWritten, kKept, kFailed };
  Outcome outcome = Outcome::kFailed;
  int error = 0;  // the errno of a failure
};

// Writes `bytes` as `name` in `directory`, only when nothing of that name is
// there (a file, a directory, a link): an existing one is never touched. The
// file appears whole or not at all: it is written to a temporary beside it,
// flushed to disk and linked into place, which fails when the name was
// taken meanwhile. Where the file system has no links, it is created with
// O_EXCL and written in place.
NewFile write_new_file(const std::string& directory, const std::string& name, std::string_view bytes);
// The same with the bytes made only once the name is found free: a file
// that is there already costs no work.
NewFile write_new_file(const std::string& directory, const std::string& name,
                       const std::function<std::string()>& make_bytes);

}  // namespace talvenor
