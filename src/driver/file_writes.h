#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace talvenor {

// What the files Talvenor writes share, whether they replace a file or only
// appear where none is, and the reading of a file whole before it is
// replaced or merged.

// The permission bits an ordinary create gives a new file: 0666 less the umask.
mode_t created_file_mode();

// Writes all of `bytes`, again after an interrupted or short write; false
// with errno set (EIO for a write that wrote nothing) when it cannot.
bool write_all(int fd, std::string_view bytes);

// Appends all that `fd` gives until its end to `text`, again after an
// interrupted read; false with errno set when a read fails.
bool read_all(int fd, std::string& text);

// Flushes the directory, so that a new entry in it reaches the disk too. A
// directory that cannot be synced leaves the file whole all the same, so
// nothing is returned.
void sync_directory(const std::string& directory);

}  // namespace talvenor
