/*
 * Pairs each companion file's name with a function that makes its bytes, hands the pairs in turn
 * to write_new_file, and sorts the names by outcome into two lists that become the returned lines.
 * The first failure throws ProgramStop, so later files are not tried, while those already written
 * stay.
 */
#include "driver/companion_files.h"

#include <cstring>

#include "console/exit_status.h"
#include "console/program_stop.h"
#include "driver/new_file.h"
#include "generator/label_form.h"
#include "generator/report_form.h"

namespace talvenor {

namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

std::vector<std::string> write_companion_files(const ProgramView& view, const std::string& directory,
                                               const std::function<DbfDate()>& today) {
  // The lambdas hold `view` and `today` by reference and build nothing here; a file's bytes are
  // made only when its lambda is called.
  const struct {
    const std::string& name;
    std::function<std::string()> bytes;
  } files[] = {
      {view.files.report_form_written, [&] { return report_form(view); }},
      {view.files.label_form_written, [&] { return label_form(view); }},
      {view.files.template_written, [&] { return structure_template(today()); }},
  };
  std::vector<std::string> written;
  std::vector<std::string> kept;
  for (const auto& f : files) {
    const NewFile result = write_new_file(directory, f.name, f.bytes);
    if (result.outcome == NewFile::Outcome::kFailed)
      throw ProgramStop{kExitFailure, "talvenor: " + f.name + " could not be written: " +
                                          std::strerror(result.error)};
    (result.outcome == NewFile::Outcome::kWritten ? written : kept).push_back(f.name);
  }
  // An empty list gives no line: three files written and none kept return one line.
  std::vector<std::string> lines;
  if (!written.empty())
    lines.push_back("talvenor: written beside " + view.names.program_file + ": " + joined(written));
  if (!kept.empty()) lines.push_back("talvenor: kept as they were: " + joined(kept));
  return lines;
}

}  // namespace talvenor
