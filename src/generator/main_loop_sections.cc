#include "generator/main_loop_sections.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "generator/main_menu.h"
#include "records/ascii_case.h"

namespace talvenor {

namespace {

// PROCEDURE <prefix>_MAIN: draws the form, then shows a record and runs a menu
// choice until Quit. The menu's line, its letters and its cases are those of
// the main menu's entries (generator/main_menu.h).
constexpr const char* kMainProcedure =
    "\nPROCEDURE {P}_MAIN\t\t&&\t Main Body"
    "\n\t"
    "\n\tCLEAR"
    "\n\tDO {P}_SCRN\t\t&&\tDisplay to Screen"
    "\n\t{P}_DONE = .F.\t\t&&\tLocal Flag variable"
    "\n\tDO WHILE .NOT. {P}_DONE{REFRESH}"
    "\n\t\t{SCREEN_HELD}"
    "\n\t\tDO {P}_VIN\t&&\tSwap Var IN from dbf"
    "\n\t\tDO {P}_GET\t&&\tSee Next Line"
    "\n\t\tCLEAR GETS\t&&\tDisplay data inverse on screen"
    "\n"
    "{MENU_LINE}"
    "\n\t\t{MENU_SEL} = \"{MENU_LETTERS}\""
    "\n\t\t{SCREEN_WRITTEN}"
    "\n"
    "\n\t\tDO MENU_BAR WITH {MENU_OPTION} , {MENU_SEL}"
    "\n"
    "\n\t\tDO CASE"
    "\n"
    "{CASES}"
    "\n\t\tENDCASE"
    "\n\tENDDO"
    "\n\t";

// PROCEDURE <prefix>_FILE: checks the database (and memo) file, opens it and
// its index. A missing database file may be created anew, empty; a missing
// memo file ends the program, since a new database in its place would wipe
// out the records beside it.
constexpr const char* kFileProcedure =
    "\nPROCEDURE {P}_FILE\t\t&& check files exist\n"
    "\n\tIF .NOT. {EXISTS}(\"{DBF}\")"
    "\n\t\tDO PAUSE WITH \"Warning The DBF File is MISSING \""
    "{OFFER_NEW_DATABASE}"
    "{MEMO_FILE_CHECK}"
    "{OPEN_BEGIN}"
    "{OPEN_TABLE}"
    "{OPEN_END}"
    "\n\t";
constexpr const char* kMemoFileCheck =
    "\n\tIF .NOT. {EXISTS}(\"{MEMO}\")"
    "\n\t\tDO PAUSE WITH \"Warning MEMO File is MISSING \""
    "\n\t\tDO PAUSE WITH \"Press Return to Quit\""
    "\n\t\tQUIT"
    "\n\tENDIF"
    "\n\t";
constexpr const char* kOfferNewDatabase =
    "\n\t\tDO CONFIRM WITH \"Create New Database Shell \" "
    "\n\t\tIF {OK}"
    "\n\t\t\tDO {P}_CREA"
    "\n\t\tELSE"
    "\n\t\t\tDO PAUSE WITH \"Press Return to Quit\""
    "\n\t\t\tQUIT"
    "\n\t\tENDIF"
    "\n\tENDIF"
    "\n\t";

// PROCEDURE <prefix>_CREA is the dialect's block (Dialect::create_procedure);
// these are its parts. From the header Talvenor read: the header, 32 bytes
// a line, as hexadecimal digits, the record count made 0.
constexpr const char* kHeaderLine = "\n\t{NEW_HEADER} = {NEW_HEADER} + \"{HEX}\"";
// The empty memo file, made before the table; not over one that is there,
// and erased again when the table cannot be made.
constexpr const char* kMemoFileMade =
    "\n\t{NEW_FILE} = HB_VFOPEN(\"{MEMO}\", 0x0100 + 0x0400 + 2)\t&&\tFO_CREAT + FO_EXCL + FO_READWRITE"
    "\n\tIF {NEW_FILE} == NIL"
    "\n\t\tDO PAUSE WITH \"{MEMO} is there already, or cannot be made: it is kept as it is\""
    "\n\t\tQUIT"
    "\n\tENDIF"
    "\n\tHB_VFWRITE({NEW_FILE}, HB_HEXTOSTR(\"{MEMO_HEADER}\") + REPLICATE(CHR(0), {MEMO_PAD}))"
    "\n\tHB_VFCLOSE({NEW_FILE})";
constexpr const char* kMemoFileUnmade = "\n\t\t{ERASE}(\"{MEMO}\")";
constexpr std::size_t kMemoFileHeader = 512;
constexpr std::size_t kHexBytesPerLine = 32;

std::vector<std::string> header_hex_lines(const std::vector<std::uint8_t>& header) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < header.size(); at += kHexBytesPerLine) {
    std::string line;
    for (std::size_t n = at; n < std::min(header.size(), at + kHexBytesPerLine); ++n) {
      const std::uint8_t byte = n >= 4 && n < 8 ? 0 : header[n];   // no record
      line += kDigits[byte >> 4];
      line += kDigits[byte & 15];
    }
    lines.push_back(line);
  }
  return lines;
}

// The first bytes of an empty memo file, as hexadecimal digits, the rest of
// its 512-byte header being zeros: dBASE's next free block (1, little
// endian); FoxPro's next free block (8, big endian) and its block size (64).
std::string empty_memo_file_head(const ProgramView& view) {
  return upper_case(view.memo_extension) == "FPT" ? "0000000800000040" : "01000000";
}

// From the template: one template record per field. A type byte that is no
// printable character (or a quote) is written as CHR(n): in a string it
// would break the line or the string.
constexpr const char* kTemplateRecord =
    "\n\tAPPEND BLANK"
    "\n\tREPLACE FIELD_NAME WITH \"{FIELD}\""
    "\n\tREPLACE FIELD_TYPE WITH {TYPE_LITERAL}"
    "\n\tREPLACE FIELD_LEN  WITH {LENGTH}"
    "\n\tREPLACE FIELD_DEC  WITH {DECIMALS}";

// PROCEDURE <prefix>_NDX: builds the index file on the index field.
constexpr const char* kIndexProcedure =
    "\nPROCEDURE {P}_NDX\t\t&& Re-Index routine\n"
    "\n\t@ 24,00 CLEAR"
    "\n\t@ 24,35 SAY \"RE-INDEXING\""
    "\n\tINDEX ON {FIELD_REF}{INDEX_TAG} TO {INDEX}{INDEX_PROGRESS}"
    "\n\t@ 24,00 CLEAR";

// PROCEDURE <prefix>_PACK: packs the database when a record was deleted
// during the run.
constexpr const char* kPackProcedure =
    "\nPROCEDURE {P}_PACK\t\t&& Pack if Required\n"
    "{PACK_TABLE}";

std::string type_literal(char type) {
  const unsigned char byte = static_cast<unsigned char>(type);
  if (byte >= 32 && byte < 127 && type != '"') return std::string("\"") + type + "\"";
  return "CHR(" + std::to_string(byte) + ")";
}

}  // namespace

void write_main_procedure(const GeneratorContext& ctx) {
  ctx.separator();
  ctx.print(kMainProcedure, {{"MENU_LINE", [&ctx] { write_main_menu_line(ctx); }},
                             {"MENU_LETTERS", main_menu_letters(ctx.view)},
                             {"CASES", [&ctx] { write_main_menu_cases(ctx); }}});
}

void write_file_procedure(const GeneratorContext& ctx) {
  ctx.separator();
  ctx.print(kFileProcedure,
            {Slot::text_with_slots("OFFER_NEW_DATABASE", kOfferNewDatabase),
             Slot::text_with_slots("MEMO_FILE_CHECK",
                                   ctx.view.memo_field_count != 0 ? kMemoFileCheck : ""),
             {"OPEN_BEGIN", ctx.dialect.open_begin},
             Slot::text_with_slots("INDEX_CHECK", files_for(ctx.dialect, ctx.view.format).index_check),
             Slot::text_with_slots("OPEN_END", ctx.dialect.open_end)});
}

void write_create_procedure(const GeneratorContext& ctx) {
  ctx.separator();
  const bool memo = ctx.view.memo_field_count != 0;
  const std::string memo_head = empty_memo_file_head(ctx.view);
  ctx.print(ctx.dialect.create_procedure,
            {{"TEMPLATE_RECORDS", [&ctx] {
                for (int i = 1; i <= ctx.field_count(); ++i) {
                  ctx.print(kTemplateRecord, {{"TYPE_LITERAL", type_literal(ctx.field(i).type)}},
                            ctx.field_slots(i));
                }
              }},
             {"HEADER_LINES", [&ctx] {
                for (const std::string& hex : header_hex_lines(ctx.view.header.bytes))
                  ctx.print(kHeaderLine, {{"HEX", hex}});
              }},
             Slot::text_with_slots("MEMO_FILE_MADE", memo ? kMemoFileMade : ""),
             Slot::text_with_slots("MEMO_FILE_UNMADE", memo ? kMemoFileUnmade : ""),
             {"MEMO_HEADER", memo_head},
             {"MEMO_PAD", static_cast<int>(kMemoFileHeader - memo_head.size() / 2)}});
}

void write_index_procedure(const GeneratorContext& ctx) {
  ctx.separator();
  ctx.print(kIndexProcedure, {Slot::text_with_slots("INDEX_TAG", ctx.dialect.index_tag),
                              {"INDEX_PROGRESS", ctx.dialect.index_progress}},
            ctx.field_slots(ctx.view.index_field));
}

void write_pack_procedure(const GeneratorContext& ctx) {
  ctx.separator();
  ctx.print(kPackProcedure);
}

void write_main_loop_and_file_procedures(const GeneratorContext& ctx) {
  write_main_procedure(ctx);
  write_file_procedure(ctx);
  write_create_procedure(ctx);
  write_index_procedure(ctx);
  write_pack_procedure(ctx);
}

}  // namespace talvenor
