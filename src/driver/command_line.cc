#include "driver/command_line.h"

#include <getopt.h>

#include "records/ascii_case.h"
#include "records/dialect.h"

namespace talvenor {

namespace {

enum LongOption {
  kHelp = 'h',
  kVersion = 256,
  kHarbour,
  kCodePage,
  kIndex,
  kProgramOnly,
  kShared,
  kNetio,
  kReplace,
};
constexpr int kOperand = 1;

const struct option kLongOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"harbour", no_argument, nullptr, kHarbour},
    {"codepage", required_argument, nullptr, kCodePage},
    {"index", required_argument, nullptr, kIndex},
    {"program-only", no_argument, nullptr, kProgramOnly},
    {"shared", no_argument, nullptr, kShared},
    {"netio", required_argument, nullptr, kNetio},
    {"replace", no_argument, nullptr, kReplace},
    {nullptr, 0, nullptr, 0},
};

// "-": operands come back in their places among the options (as the
// argument of option 1), whatever POSIXLY_CORRECT says, so that the
// program's behaviour depends on its arguments alone; ":" a missing argument
// is told apart; h is --help.
constexpr const char* kShortOptions = "-:h";

bool takes_no_argument(int option) {
  return option == kHelp || option == kVersion || option == kHarbour || option == kProgramOnly ||
         option == kShared || option == kReplace;
}

// The long options that begin with what the user wrote ("--h" for --help
// and --harbour), more than one when the abbreviation is ambiguous.
std::string options_beginning(const std::string& written) {
  std::string names;
  int count = 0;
  for (const struct option* o = kLongOptions; o->name != nullptr; ++o) {
    if (std::string("--").append(o->name).rfind(written, 0) != 0) continue;
    names += (count++ == 0 ? "--" : ", --") + std::string(o->name);
  }
  return count > 1 ? names : std::string();
}

bool is_host_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-';
}

// host or host:port, the host a name or an IPv4 address of at most 40
// characters (the program's messages name it in a line), the port 1 to
// 65535. The host goes into a string of the program: nothing else may.
std::optional<NetioAddress> netio_address(const std::string& text) {
  NetioAddress address;
  const std::size_t colon = text.find(':');
  address.host = text.substr(0, colon);
  if (address.host.empty() || address.host.size() > 40) return std::nullopt;
  for (char c : address.host)
    if (!is_host_char(c)) return std::nullopt;
  if (colon == std::string::npos) return address;
  const std::string port = text.substr(colon + 1);
  if (port.empty() || port.size() > 5) return std::nullopt;
  int number = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number < 1 || number > 65535) return std::nullopt;
  address.port = number;
  return address;
}

// The name of the option argv[optind - 1] held, as the user wrote it, up to
// any "=value" attached to it.
std::string long_option_as_written(char* const argv[]) {
  std::string arg = argv[optind - 1];
  return arg.substr(0, arg.find('='));
}

}  // namespace

CommandLine parse_command_line(int argc, char* const argv[]) {
  CommandLine result;
  opterr = 0;  // the messages are the program's own
  optind = 0;  // a fresh scan each call (GNU: 0 also resets its inner state)
  bool help = false;
  bool version = false;
  std::optional<std::string> code_page;
  for (;;) {
    int option_index = -1;
    int c = getopt_long(argc, argv, kShortOptions, kLongOptions, &option_index);
    if (c == -1) break;
    if (c == kOperand) {
      result.operands.emplace_back(optarg);
    } else if (c == kHelp) {
      help = true;
    } else if (c == kVersion) {
      version = true;
    } else if (c == kHarbour) {
      result.target.dialect = dialect_asked_for("harbour");
    } else if (c == kCodePage) {
      code_page = optarg;
    } else if (c == kIndex) {
      result.index_field = optarg;
    } else if (c == kProgramOnly) {
      result.program_only = true;
    } else if (c == kReplace) {
      result.replace = true;
    } else if (c == kShared) {
      result.target.shared = true;
    } else if (c == kNetio) {
      result.target.netio = netio_address(optarg);
      if (!result.target.netio) {
        result.action = CommandLine::Action::Misused;
        result.message = std::string("talvenor: --netio ") + optarg +
                         ": not a server's address (host or host:port, such as 192.168.1.10:2941)";
        return result;
      }
      // A program that reaches a NETIO server is written in a dialect that can.
      if (result.target.dialect->netio == nullptr) result.target.dialect = dialect_with_netio();
      result.target.shared = true;
    } else if (c == ':') {
      result.action = CommandLine::Action::Misused;
      result.message = "talvenor: option '" + long_option_as_written(argv) + "' needs an argument";
      return result;
    } else {
      result.action = CommandLine::Action::Misused;
      const bool long_option = std::string(argv[optind - 1]).rfind("--", 0) == 0;
      if (long_option && optopt != 0 && takes_no_argument(optopt)) {
        result.message = "talvenor: option '" + long_option_as_written(argv) +
                         "' takes no argument";
      } else if (optopt != 0 && !long_option) {
        result.message = std::string("talvenor: unknown option '-") +
                         static_cast<char>(optopt) + "'";
      } else if (long_option && !options_beginning(long_option_as_written(argv)).empty()) {
        result.message = "talvenor: option '" + long_option_as_written(argv) + "' is ambiguous (" +
                         options_beginning(long_option_as_written(argv)) + ")";
      } else {
        result.message = "talvenor: unknown option '" + long_option_as_written(argv) + "'";
      }
      return result;
    }
  }
  // The code page is looked up once the dialect is known, whatever the
  // order of the options; as with --index, the last one given counts. A
  // dialect whose engine takes text as stored checks the name against one
  // that reads code pages, so that a name mistyped shows either way (and a
  // page that engine lacks is refused here, though the same page named by
  // the table's header is taken as stated).
  if (code_page) {
    const Dialect* reader = result.target.dialect->code_pages != nullptr
                                ? result.target.dialect
                                : dialect_reading_code_pages();
    const std::string said = "talvenor: --codepage " + *code_page;
    const CodePageEngine& engine = *reader->code_pages;
    result.target.code_page = find_code_page(engine, *code_page);
    if (!result.target.code_page || result.target.code_page->module == nullptr) {
      result.action = CommandLine::Action::Misused;
      result.message = said + (result.target.code_page
                                   ? std::string(": ") + engine.name +
                                         " has no code page module for it"
                                   : std::string(": no such code page (cp437, cp850, cp852, "
                                                 "cp866, cp1250, cp1251, cp1252, ... or a ") +
                                         engine.name + " module such as PL852)");
      return result;
    }
  }
  if (help) result.action = CommandLine::Action::Help;
  else if (version) result.action = CommandLine::Action::Version;
  for (int i = optind; i < argc; ++i) result.operands.emplace_back(argv[i]);
  return result;
}

NamedDatabase split_database_operand(const std::string& operand) {
  NamedDatabase named{".", operand};
  const std::size_t slash = operand.rfind('/');
  if (slash != std::string::npos) {
    named.directory = slash == 0 ? "/" : operand.substr(0, slash);
    named.name = operand.substr(slash + 1);
  }
  const std::size_t n = named.name.size();
  if (n > 4 && same_ignoring_case(std::string_view(named.name).substr(n - 4), ".dbf"))
    named.name.resize(n - 4);
  return named;
}

}  // namespace talvenor
