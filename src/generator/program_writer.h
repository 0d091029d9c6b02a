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

// The text in DOS form, CR LF at each line end, as the program file holds
// it. Written straight into room taken at the start: no copy of the whole
// text to add the carriage returns, and no copies as it grows (room that is
// never written costs no memory).
class DosStringSink : public OutputSink {
 public:
  explicit DosStringSink(std::size_t room) { text_.reserve(room); }
  void write(std::string_view text) override {
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n')) {
      text_.append(text.data(), at).append("\r\n");
      text.remove_prefix(at + 1);
    }
    text_.append(text);
  }
  std::string& text() { return text_; }

 private:
  std::string text_;
};

// The output stream of the generator: text as it stands, and the separator
// that opens every section after the first. Within an Indented scope every
// line begun gets one tab more (the lines of a block inside an IF).
class ProgramWriter {
 public:
  static constexpr const char* kSectionSeparator =
      "\n\n\t*******************************************************\n";

  explicit ProgramWriter(OutputSink& sink) : sink_(sink) {}

  void write(std::string_view text) {
    if (indent_ == 0) return sink_.write(text);
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n')) {
      sink_.write(text.substr(0, at + 1));
      sink_.write(std::string(indent_, '\t'));
      text.remove_prefix(at + 1);
    }
    sink_.write(text);
  }
  void separator() { write(kSectionSeparator); }

  class Indented {
   public:
    explicit Indented(ProgramWriter& out) : out_(out) { ++out_.indent_; }
    ~Indented() { --out_.indent_; }
    Indented(const Indented&) = delete;
    Indented& operator=(const Indented&) = delete;

   private:
    ProgramWriter& out_;
  };

 private:
  OutputSink& sink_;
  int indent_ = 0;
};

}  // namespace talvenor
