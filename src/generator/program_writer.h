#pragma once

#include <string>
#include <string_view>

namespace talvenor {

// Where the program text goes: the program file, or a string in tests.
// The text arrives with LF line ends; a sink for a DOS file stores CR LF.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  virtual void write(std::string_view text) = 0;
};

class StringSink : public OutputSink {
 public:
  void write(std::string_view text) override { text_.append(text); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The output stream of the generator: text as it stands, and the separator
// that opens every section after the first.
class ProgramWriter {
 public:
  static constexpr const char* kSectionSeparator =
      "\n\n\t*******************************************************\n";

  explicit ProgramWriter(OutputSink& sink) : sink_(sink) {}

  void write(std::string_view text) { sink_.write(text); }
  void separator() { write(kSectionSeparator); }

 private:
  OutputSink& sink_;
};

}  // namespace talvenor
