#include "driver/program_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "console/exit_status.h"
#include "console/program_stop.h"
#include "driver/file_writes.h"
#include "driver/replacement_file.h"
#include "driver/three_way_merge.h"
#include "generator/generator_context.h"
#include "generator/program.h"

namespace talvenor {

namespace {

// The text of a regular file; nothing when there is none (or something
// else stands there, which writing will meet). One that is there but cannot
// be read stops the run: nothing may be written over it unseen.
std::optional<std::string> read_regular_file(const std::string& path, const std::string& name,
                                             mode_t* mode = nullptr) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  if (mode != nullptr) *mode = st.st_mode;
  std::string text;
  const bool whole = read_all(fd, text);
  const int error = errno;
  ::close(fd);
  if (!whole)
    throw ProgramStop{kExitFailure, name + " cannot be read (" + std::strerror(error) +
                                        "): nothing was written"};
  return text;
}

// What a regular file holds against a text: none there (or something else
// stands there), the text itself, or something else. Read a piece at a time
// and compared as it comes, so that a file as Talvenor wrote it is never
// held in memory; one of another size is not read at all. One that is there
// but cannot be read stops the run, as read_regular_file does.
enum class Contents { kNone, kSame, kOther };

Contents compare_regular_file(const std::string& path, const std::string& name,
                              std::string_view text, mode_t* mode = nullptr) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Contents::kNone;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Contents::kNone;
  }
  if (mode != nullptr) *mode = st.st_mode;
  Contents contents = static_cast<std::size_t>(st.st_size) == text.size() ? Contents::kSame
                                                                          : Contents::kOther;
  char piece[16384];
  int error = 0;
  while (contents == Contents::kSame) {
    const ssize_t n = ::read(fd, piece, sizeof piece);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      break;
    }
    // A file that grew or shrank since fstat is another text all the same.
    if (n == 0) {
      if (!text.empty()) contents = Contents::kOther;
      break;
    }
    const std::size_t got = static_cast<std::size_t>(n);
    if (got > text.size() || std::memcmp(piece, text.data(), got) != 0) contents = Contents::kOther;
    else text.remove_prefix(got);
  }
  ::close(fd);
  if (error != 0)
    throw ProgramStop{kExitFailure, name + " cannot be read (" + std::strerror(error) +
                                        "): nothing was written"};
  return contents;
}

std::string with_carriage_returns(const std::string& text) {
  std::string dos;
  dos.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') dos += '\r';
    dos += c;
  }
  return dos;
}

// Room for the text of a program file: one of 50 fields takes 36 kB, in
// Harbour's dialect shared over NETIO 56 kB. A longer one still fits, moved.
constexpr std::size_t kProgramRoom = 96 * 1024;

// The program as the generator writes it, in DOS text form. The room is
// more than a program of the most fields takes: the text never moves.
std::string program_text(const ProgramView& view) {
  DosStringSink sink(kProgramRoom);
  ProgramWriter out(sink);
  const GeneratorContext ctx(view, out);
  write_program(ctx);
  return std::move(sink.text());
}

// Lines compared and merged without their carriage returns; the merged
// program has DOS line ends again.
std::string without_carriage_returns(const std::string& text) {
  std::string lf;
  lf.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
  return lf;
}

std::string line_list(const std::vector<int>& lines) {
  std::string list;
  for (std::size_t i = 0; i < lines.size(); ++i)
    list += (i == 0 ? "" : i + 1 == lines.size() ? " and " : ", ") + std::to_string(lines[i]);
  return list;
}

// `bytes` as the file `name`, whole or not at all, made anew with `mode`;
// the errno of a failure, else 0.
int write_whole(const std::string& directory, const std::string& name, const std::string& bytes,
                mode_t mode) {
  ReplacementFile file;
  if (!file.open(directory, name, mode)) return file.error() != 0 ? file.error() : EIO;
  if (!write_all(file.fd(), bytes)) {
    const int error = errno;
    file.abandon();
    return error;
  }
  if (!file.commit()) return file.error();
  return 0;
}

}  // namespace

ProgramFileOutcome generate_program_file(Console& console, const std::string& directory,
                                         const ProgramView& view,
                                         const ProgramFileOptions& options) {
  const std::string& name = view.names.program_file;
  const std::string backup = view.names.database + ".BAK";
  // The text written last, beside the program and hidden: the common
  // ancestor of the next merge.
  const std::string recorded_name = "." + name + ".talvenor";
  const std::string text = program_text(view);
  // The backup and the record hold the program's text: made anew, they get
  // its permission bits, so that a private program stays private.
  mode_t mode = ReplacementFile::kOrdinaryCreate;
  // Each file is read whole only when it is not the new text: only then is
  // there something of the user's to keep or merge. The text itself is
  // never copied.
  const std::string path = directory + "/" + name;
  const std::string recorded_path = directory + "/" + recorded_name;
  std::optional<std::string> present;
  const Contents program = compare_regular_file(path, name, text, &mode);
  const bool present_is_text = program == Contents::kSame;
  if (program == Contents::kOther) present = read_regular_file(path, name, &mode);
  std::optional<std::string> recorded;
  const Contents record = compare_regular_file(recorded_path, recorded_name, text);
  const bool recorded_is_text = record == Contents::kSame;
  if (record == Contents::kOther) recorded = read_regular_file(recorded_path, recorded_name);

  ProgramFileOutcome outcome;
  std::string merged;
  const std::string* written = &text;
  bool keep_backup = present && *present != text;
  if (!keep_backup) {
    // Nothing of the user's to keep.
  } else if (options.replace) {
    outcome.lines.push_back(name + " replaced (--replace); the file as it was is " + backup);
  } else if (!recorded && !recorded_is_text) {
    outcome.lines.push_back(name + " has no record of the text Talvenor wrote (" + recorded_name +
                            "), so no change of yours could be told apart: the file as it was is " +
                            backup + ", and the new program replaces it");
  } else if (recorded_is_text) {
    written = &*present;
    keep_backup = false;
    outcome.lines.push_back(name + " keeps your changes: the program Talvenor writes is the one it wrote before");
  } else if (*present == *recorded) {
    outcome.lines.push_back(name + " was as Talvenor wrote it: the new program replaces it; the file as it was is " +
                            backup);
  } else {
    const MergeOutcome merge = merge_three_way(
        without_carriage_returns(*recorded), without_carriage_returns(*present),
        without_carriage_returns(text), name + " as you changed it", "as Talvenor writes it now");
    if (!merge.merged) {
      throw ProgramStop{kExitFailure, name + " was changed since Talvenor wrote it, and the merge failed (" +
                                          merge.trouble + "): it is as it was; --replace writes the new program over it, keeping it as " +
                                          backup};
    }
    merged = with_carriage_returns(merge.text);
    written = &merged;
    keep_backup = *present != merged;
    const std::size_t places = merge.conflict_lines.size();
    if (places == 0) {
      outcome.lines.push_back(name + ": your changes are carried into the new program (a three-way merge); the file as it was is " +
                              backup);
    } else {
      outcome.conflicts = true;
      outcome.lines.push_back(
          name + ": your changes and the new program's meet in " + std::to_string(places) +
          (places == 1 ? " place, marked at line " : " places, marked at lines ") +
          line_list(merge.conflict_lines) +
          " (<<<<<<< your lines ======= the new lines >>>>>>>): keep what is right there and delete the mark lines, "
          "which no compiler takes; the file as it was is " + backup);
    }
  }

  // The backup first, then the program, then the record: a run stopped
  // between them leaves each file whole, and the next run merges again.
  // (A program written in place, through a link, is truncated as it is
  // opened: its backup is made before.)
  if (keep_backup) {
    if (const int error = write_whole(directory, backup, *present, mode)) {
      console.print("\n\t\t%s Cannot Be Kept As %s: %s\n", name.c_str(), backup.c_str(),
                    std::strerror(error));
      throw ProgramStop{kExitFailure, name + " is as it was: without " + backup +
                                          " it is not replaced"};
    }
  }
  if (!present_is_text && (!present || *present != *written)) {
    ReplacementFile file;
    if (!file.open(directory, name)) {
      console.print("\n\t\tTarget %s Did Not Open Correctly\n", name.c_str());
      throw ProgramStop{kExitFailure, {}};
    }
    console.print("\n\n\t\tTalvenor Preparing  => %s ", name.c_str());
    // Committed before the completion message: only a file that is whole on
    // disk is reported complete. A failed one leaves the previous file as it was.
    int error = write_all(file.fd(), *written) ? 0 : errno;
    if (error == 0 && !file.commit()) error = file.error();
    if (error != 0) {
      file.abandon();
      console.print("\n\t\tTarget %s Was Not Written Completely: %s\n", name.c_str(),
                    std::strerror(error));
      throw ProgramStop{kExitFailure, {}};
    }
  } else {
    console.print("\n\n\t\tTalvenor Preparing  => %s ", name.c_str());
  }
  // Without the record the program is whole all the same; the next run
  // cannot merge, and keeps the file as NAME.BAK.
  if (!recorded_is_text) {
    if (const int error = write_whole(directory, recorded_name, text, mode))
      outcome.lines.push_back(recorded_name + ", the record of the text written, could not be written (" +
                              std::strerror(error) + "): the next run cannot merge changes made to " +
                              name + ", and keeps it as " + backup + " instead");
  }
  console.print("\n\n\t\tTalvenor Complete   => %s ", name.c_str());
  return outcome;
}

}  // namespace talvenor
