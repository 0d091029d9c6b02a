#include "records/code_pages.h"

#include <iterator>
#include <string>

#include "records/ascii_case.h"

namespace talvenor {

namespace {

// Of the modules of a code page, the one taken when the table names no
// language: for the Western code pages the Spanish ones, which know the case
// of the accented vowels, C cedilla and N tilde, and sort each accented
// letter after its plain one with no letter pairs; for the Central European
// ones the Polish, which have no letter pairs either (the Czech and Slovak
// sort "CH" as one). The Baltic tables go by Lithuanian, the Nordic ones by
// Norwegian, the Cyrillic ones by Russian.
// clang-format off
constexpr CodePage kCodePages[] = {
    {"cp437",      "EN"},
    {"cp737",      "EL737"},
    {"cp775",      "LT775"},
    {"cp850",      "ES850"},
    {"cp852",      "PL852"},
    {"cp857",      "TR857"},
    {"cp858",      "DE858"},
    {"cp860",      "PT860"},
    {"cp861",      "IS861"},
    {"cp862",      "HE862"},
    {"cp863",      nullptr},
    {"cp865",      "NO865"},
    {"cp866",      "RU866"},
    {"cp874",      nullptr},
    {"cp932",      nullptr, true},
    {"cp936",      "GBK", true},
    {"cp949",      nullptr, true},
    {"cp950",      "CP950", true},
    {"cp1125",     "UA1125"},
    {"cp1250",     "PLWIN"},
    {"cp1251",     "RU1251"},
    {"cp1252",     "ESWIN"},
    {"cp1253",     "ELWIN"},
    {"cp1254",     "TRWIN"},
    {"cp1255",     "HEWIN"},
    {"cp1256",     nullptr},
    {"cp1257",     "LTWIN"},
    {"cp10000",    nullptr},  // Macintosh Roman
    {"cp10006",    nullptr},  // Macintosh Greek
    {"cp10007",    nullptr},  // Macintosh Cyrillic
    {"cp10029",    nullptr},  // Macintosh Central European
    {"iso8859-1",  "ESISO"},
    {"iso8859-1b", "ITISB"},  // Harbour's ISO 8859-1 with box-drawing characters
    {"iso8859-2",  "PLISO"},
    {"iso8859-5",  "RUISO"},
    {"iso8859-7",  "ELISO"},
    {"iso8859-9",  "TRISO"},
    {"iso8859-15", "SVISO"},
    {"iso646-yu",  "HR646"},
    {"iso646-yuc", "SR646C"},
    {"koi-8",      "RUKOI8"},
    {"koi-8u",     "UAKOI8"},
    {"bg-mik",     "BGMIK"},
    {"kamenicky",  "CSKAMC"},  // FoxPro's code page 895
    {"mazovia",    "PLMAZ"},   // FoxPro's code page 620
    {"big5",       "BIG5", true},
    {"utf8",       "UTF8EX"},
};

// Harbour 3.2's code-page modules (src/codepage, and EN in the runtime
// itself), each with the character table it is built on. The modules with a
// C or M after the code page sort as Clipper's ntx*.obj or mdx*.obj national
// drivers did. UTF16LE is left out: a table holds no such text.
constexpr CodePageModule kHarbourModules[] = {
    {"BG866",  "cp866"},      {"BGISO",  "iso8859-5"},  {"BGMIK",  "bg-mik"},
    {"BGWIN",  "cp1251"},     {"BIG5",   "big5"},       {"CP950",  "cp950"},
    {"CS852",  "cp852"},      {"CS852C", "cp852"},      {"CSISO",  "iso8859-2"},
    {"CSKAMC", "kamenicky"},  {"CSWIN",  "cp1250"},     {"DE850",  "cp850"},
    {"DE850M", "cp850"},      {"DE858",  "cp858"},      {"DEISO",  "iso8859-1"},
    {"DEWIN",  "cp1252"},     {"DK865",  "cp865"},      {"EE775",  "cp775"},
    {"EEWIN",  "cp1257"},     {"EL437",  "cp437"},      {"EL737",  "cp737"},
    {"ELISO",  "iso8859-7"},  {"ELWIN",  "cp1253"},     {"EN",     "cp437"},
    {"ES850",  "cp850"},      {"ES850C", "cp850"},      {"ES850M", "cp850"},
    {"ESISO",  "iso8859-1"},  {"ESMWIN", "iso8859-1"},  {"ESWIN",  "cp1252"},
    {"FI850",  "cp850"},      {"FR850",  "cp850"},      {"FR850C", "cp850"},
    {"FR850M", "cp850"},      {"FRISO",  "iso8859-1"},  {"FRWIN",  "cp1252"},
    {"GBK",    "cp936"},      {"HE862",  "cp862"},      {"HEWIN",  "cp1255"},
    {"HR646",  "iso646-yu"},  {"HR852",  "cp852"},      {"HRISO",  "iso8859-2"},
    {"HRWIN",  "cp1250"},     {"HU852",  "cp852"},      {"HU852C", "cp852"},
    {"HUISO",  "iso8859-2"},  {"HUWIN",  "cp1250"},     {"IS850",  "cp850"},
    {"IS861",  "cp861"},      {"IT437",  "cp437"},      {"IT850",  "cp850"},
    {"IT850M", "cp850"},      {"ITISB",  "iso8859-1b"}, {"ITISO",  "iso8859-1"},
    {"ITWIN",  "cp1252"},     {"LT775",  "cp775"},      {"LTWIN",  "cp1257"},
    {"LV775",  "cp775"},      {"LVWIN",  "cp1257"},     {"NL850",  "cp850"},
    {"NL850M", "cp850"},      {"NO865",  "cp865"},      {"PL852",  "cp852"},
    {"PLISO",  "iso8859-2"},  {"PLMAZ",  "mazovia"},    {"PLWIN",  "cp1250"},
    {"PT850",  "cp850"},      {"PT860",  "cp860"},      {"PTISO",  "iso8859-1"},
    {"RO852",  "cp852"},      {"ROISO",  "iso8859-2"},  {"ROWIN",  "cp1250"},
    {"RU1251", "cp1251"},     {"RU866",  "cp866"},      {"RUISO",  "iso8859-5"},
    {"RUKOI8", "koi-8"},      {"SK852",  "cp852"},      {"SK852C", "cp852"},
    {"SKISO",  "iso8859-2"},  {"SKKAMC", "kamenicky"},  {"SKWIN",  "cp1250"},
    {"SL646",  "iso646-yu"},  {"SL852",  "cp852"},      {"SLISO",  "iso8859-2"},
    {"SLWIN",  "cp1250"},     {"SR646",  "iso646-yu"},  {"SR646C", "iso646-yuc"},
    {"SRWIN",  "cp1251"},     {"SV437C", "cp437"},      {"SV850",  "cp850"},
    {"SV850M", "cp850"},      {"SVISO",  "iso8859-15"}, {"SVWIN",  "cp1252"},
    {"TR857",  "cp857"},      {"TRISO",  "iso8859-9"},  {"TRWIN",  "cp1254"},
    {"UA1125", "cp1125"},     {"UA1251", "cp1251"},     {"UA866",  "cp866"},
    {"UAKOI8", "koi-8u"},     {"UTF8EX", "utf8"},
};

// Where each id comes from:
//   FoxPro   Visual FoxPro's list of the code pages it marks a table with
//   dBASE    dBASE IV's language drivers, as Borland's BDE and ArcGIS list them
//   ArcGIS   ArcGIS's list of language driver ids only
//   TDbf     Free Pascal's TDbf, which writes these beside dBASE's and FoxPro's
//   py-dbf   python3-dbf writes it for that encoding (its code_pages table; of
//            several ids of one encoding it takes the lowest). It writes any
//            other id of its table when a program names the id itself.
// Some lists swap 0x65 and 0x66; FoxPro, ArcGIS and python3-dbf agree on
// 0x65 for cp866.
constexpr LanguageDriver kDrivers[] = {
    // id  code page   module    language      source
    {0x01, "cp437",     "EN",     "English"},     // FoxPro "U.S. MS-DOS"; py-dbf cp437
    {0x02, "cp850",     "ES850",  nullptr},       // FoxPro "International MS-DOS"; py-dbf cp850
    {0x03, "cp1252",    "ESWIN",  nullptr},       // FoxPro "Windows ANSI"; py-dbf cp1252
    {0x04, "cp10000",   nullptr,  nullptr},       // FoxPro "Standard Macintosh"; py-dbf mac_roman
    {0x08, "cp865",     "DK865",  "Danish"},      // dBASE; py-dbf cp865
    {0x09, "cp437",     "EN",     "Dutch"},       // dBASE
    {0x0A, "cp850",     "NL850",  "Dutch"},       // dBASE
    {0x0B, "cp437",     "EN",     "Finnish"},     // dBASE
    {0x0C, "cp850",     "FI850",  "Finnish"},     // TDbf
    {0x0D, "cp437",     "EN",     "French"},      // dBASE
    {0x0E, "cp850",     "FR850",  "French"},      // dBASE
    {0x0F, "cp437",     "EN",     "German"},      // dBASE
    {0x10, "cp850",     "DE850",  "German"},      // dBASE
    {0x11, "cp437",     "IT437",  "Italian"},     // dBASE
    {0x12, "cp850",     "IT850",  "Italian"},     // dBASE
    {0x13, "cp932",     nullptr,  "Japanese"},    // dBASE; py-dbf cp932
    {0x14, "cp850",     "ES850",  "Spanish"},     // dBASE
    {0x15, "cp437",     "SV437C", "Swedish"},     // dBASE
    {0x16, "cp850",     "SV850",  "Swedish"},     // dBASE
    {0x17, "cp865",     "NO865",  "Norwegian"},   // dBASE
    {0x18, "cp437",     "EN",     "Spanish"},     // dBASE
    {0x19, "cp437",     "EN",     "English"},     // dBASE, British
    {0x1A, "cp850",     "ES850",  "English"},     // dBASE, British
    {0x1B, "cp437",     "EN",     "English"},     // dBASE, American
    {0x1C, "cp863",     nullptr,  "French"},      // dBASE, Canadian; py-dbf cp863
    {0x1D, "cp850",     "FR850",  "French"},      // dBASE
    {0x1F, "cp852",     "CS852",  "Czech"},       // dBASE; py-dbf cp852
    {0x20, "kamenicky", "CSKAMC", "Czech"},       // TDbf (the BDE numbers Kamenicky 867)
    {0x22, "cp852",     "HU852",  "Hungarian"},   // dBASE
    {0x23, "cp852",     "PL852",  "Polish"},      // dBASE
    {0x24, "cp860",     "PT860",  "Portuguese"},  // dBASE; py-dbf cp860
    {0x25, "cp850",     "PT850",  "Portuguese"},  // dBASE
    {0x26, "cp866",     "RU866",  "Russian"},     // dBASE; py-dbf cp866
    {0x37, "cp850",     "ES850",  "English"},     // dBASE, American
    {0x40, "cp852",     "RO852",  "Romanian"},    // dBASE
    {0x4D, "cp936",     "GBK",    "Chinese"},     // dBASE; py-dbf cp936
    {0x4E, "cp949",     nullptr,  "Korean"},      // dBASE; py-dbf cp949
    {0x4F, "cp950",     "CP950",  "Chinese"},     // dBASE; py-dbf cp950
    {0x50, "cp874",     nullptr,  "Thai"},        // dBASE; py-dbf cp874
    {0x56, "cp932",     nullptr,  "Japanese"},    // TDbf
    {0x57, "cp1252",    "ESWIN",  nullptr},       // dBASE "ANSI"
    {0x58, "cp1252",    "ESWIN",  nullptr},       // dBASE "Western European ANSI"
    {0x59, "cp1252",    "ESWIN",  "Spanish"},     // dBASE
    {0x5E, "cp437",     "EN",     "German"},      // TDbf, FoxPro tables
    {0x5F, "cp437",     "EN",     nullptr},       // TDbf, FoxPro tables, Nordic
    {0x60, "cp850",     "ES850",  nullptr},       // TDbf, FoxPro tables, Nordic
    {0x61, "cp1252",    "DEWIN",  "German"},      // TDbf, FoxPro tables
    {0x62, "cp1252",    "ESWIN",  nullptr},       // TDbf, FoxPro tables, Nordic
    {0x64, "cp852",     "PL852",  nullptr},       // FoxPro "Eastern European MS-DOS"
    {0x65, "cp866",     "RU866",  "Russian"},     // FoxPro
    {0x66, "cp865",     "NO865",  nullptr},       // FoxPro "Nordic MS-DOS"
    {0x67, "cp861",     "IS861",  "Icelandic"},   // FoxPro; py-dbf cp861
    {0x68, "kamenicky", "CSKAMC", "Czech"},       // FoxPro
    {0x69, "mazovia",   "PLMAZ",  "Polish"},      // FoxPro
    {0x6A, "cp737",     "EL737",  "Greek"},       // FoxPro; py-dbf cp737
    {0x6B, "cp857",     "TR857",  "Turkish"},     // FoxPro; py-dbf cp857
    {0x6C, "cp863",     nullptr,  "French"},      // ArcGIS, Canadian
    {0x78, "cp950",     "CP950",  "Chinese"},     // FoxPro
    {0x79, "cp949",     nullptr,  "Korean"},      // FoxPro
    {0x7A, "cp936",     "GBK",    "Chinese"},     // FoxPro
    {0x7B, "cp932",     nullptr,  "Japanese"},    // FoxPro
    {0x7C, "cp874",     nullptr,  "Thai"},        // FoxPro
    {0x7D, "cp1255",    "HEWIN",  "Hebrew"},      // FoxPro; py-dbf cp1255
    {0x7E, "cp1256",    nullptr,  "Arabic"},      // FoxPro; py-dbf cp1256
    {0x85, "cp862",     "HE862",  "Hebrew"},      // TDbf
    {0x86, "cp737",     "EL737",  "Greek"},       // dBASE
    {0x87, "cp852",     "SL852",  "Slovenian"},   // dBASE
    {0x88, "cp857",     "TR857",  "Turkish"},     // dBASE
    {0x96, "cp10007",   nullptr,  "Russian"},     // FoxPro; py-dbf mac_cyrillic
    {0x97, "cp10029",   nullptr,  nullptr},       // FoxPro "Macintosh EE"; py-dbf mac_latin2
    {0x98, "cp10006",   nullptr,  "Greek"},       // FoxPro; py-dbf mac_greek
    {0xC8, "cp1250",    "PLWIN",  nullptr},       // FoxPro "Eastern European Windows"; py-dbf
    {0xC9, "cp1251",    "RU1251", "Russian"},     // FoxPro; py-dbf cp1251
    {0xCA, "cp1254",    "TRWIN",  "Turkish"},     // FoxPro; py-dbf cp1254
    {0xCB, "cp1253",    "ELWIN",  "Greek"},       // FoxPro; py-dbf cp1253
    {0xCC, "cp1257",    "LTWIN",  nullptr},       // ArcGIS "Baltic Windows"
    {0xF0, "utf8",      "UTF8EX", nullptr},       // py-dbf utf8, its own id
};
// clang-format on

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

const CodePage* code_page_named(std::string_view name) {
  for (const CodePage& cp : kCodePages)
    if (same_ignoring_case(name, cp.name)) return &cp;
  return nullptr;
}

}  // namespace

const LanguageDriver* find_language_driver(std::uint8_t id) {
  for (const LanguageDriver& d : kDrivers)
    if (d.id == id) return &d;
  return nullptr;
}

const CodePageEngine kHarbourCodePages = {
    .name = "Harbour",
    .module = &CodePage::harbour_module,
    .language_module = &LanguageDriver::harbour_module,
    .modules = {std::begin(kHarbourModules), std::end(kHarbourModules)},
};

const CodePageModule* find_module(const CodePageEngine& engine, std::string_view id) {
  for (const CodePageModule& m : engine.modules)
    if (same_ignoring_case(id, m.id)) return &m;
  return nullptr;
}

bool double_byte_code_page(std::string_view name) {
  const CodePage* cp = code_page_named(name);
  return cp != nullptr && cp->double_byte;
}

std::optional<ChosenCodePage> find_code_page(const CodePageEngine& engine, std::string_view name) {
  const CodePage* cp =
      all_digits(name) ? code_page_named("cp" + std::string(name)) : code_page_named(name);
  if (cp) return ChosenCodePage{cp->name, module_of(engine, *cp)};
  if (const CodePageModule* m = find_module(engine, name))
    return ChosenCodePage{m->code_page, m->id};
  return std::nullopt;
}

Rows<LanguageDriver> all_language_drivers() { return {std::begin(kDrivers), std::end(kDrivers)}; }

Rows<CodePage> all_code_pages() { return {std::begin(kCodePages), std::end(kCodePages)}; }

}  // namespace talvenor
