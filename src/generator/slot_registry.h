/*
 * Declares, at compile time, the slots that program text may name, and looks an entry up by name.
 * Each row of the table ties a name to a scope, and a row for a field's slot also carries the
 * FieldSlot value that stands for it. The rows describe values and hold none: the text a slot is
 * replaced by comes from the Slots sets that fill_slots searches, so a row here does not by itself
 * give a slot a value. The table is constant and shared by the whole program, so lookups need no
 * setup, no order of calls and no locking.
 */
#pragma once

#include <string_view>

namespace talvenor {

// Where the value of a slot of program text comes from.
enum class SlotScope {
  // A value of this scope depends on neither the field nor the call, so one set of slots can hold
  // it and serve as the outer set of many calls. Slots::find asks the outer set last, so a call
  // that gives a slot of the same name hides the program's value for the length of that call.
  kProgram,  // the program's, the same in every text of it (GeneratorContext)
  // These values change from field to field, so a text that names one has to be filled with the
  // slots of the field it is written for. Rows of this scope are the ones that set
  // SlotEntry::field; the two must be kept in step when a row is added or moved to another scope.
  kField,    // one field's (GeneratorContext::field_slots)
  // A value of this scope has to be in the set handed to fill_slots, or in one of its outer sets,
  // at the moment the text is filled. If a writer names such a slot and leaves it out of its
  // braced list, fill_slots throws UnfilledSlot when it reaches the slot; nothing is put in its
  // place, not even an empty text.
  kCall,     // the call that prints the text gives it
};

// The slots of one field, in the order the generator keeps them.
enum class FieldSlot {
  // Being first, this has the value 0, so the slots proper count up from 1 (kNumber) to 20
  // (kStore). It is what a row of the program's or the call's scope holds, so test for it before
  // using SlotEntry::field to pick out a value.
  kNone,  // not a field's slot
  // The enumerators follow the order of the field rows in kSlotRegistry, so a new one belongs at
  // the same place in both, and putting it in the middle shifts the value of those after it.
  // kZeros and kZero are easily confused: for a field of two decimals kZero stands for 0.00, while
  // kZeros has a zero in each whole place as well.
  kNumber, kField, kVar, kLength, kDecimals, kRow, kCol, kLabelCol, kZeros, kZero,
  // kNumericPicture and kPicture are separate slots: the first is worked out from the descriptor
  // and the dialect, the second comes from the field's type. kRead and kWrite are the two
  // directions of one transfer, into the variable in _VIN and out of it in _VOUT. kPosition is the
  // engine's number of the field and kNumber the program's, so one must not be used for the other.
  kNumericPicture, kDeclaration, kBlank, kPicture, kValid, kRead, kWrite, kPosition,
  // Both depend on how the dialect reaches a field by its position. The text of kStore names a
  // slot of another scope, {VALUE}, so it can only be filled where the call gives that value. A
  // slot made with text_with_slots allows this, because its text is filled from the same set as
  // the text around it, the call's own slots included.
  kFieldRef, kStore,
};

// One slot that program text may name: {NAME}. Beside these, the variables
// of the routines ({OK}, {MENU_SEL}, {ERR}, ...) are slots of the program,
// each filled with the variable's name as this table's program writes it;
// they are declared in their lists (records/program_variables.h, and each
// dialect's, printing's and memo window's), not here.
struct SlotEntry {
  // The name stands here without braces or width: both {LENGTH} and {LENGTH:3} belong to the row
  // LENGTH. It has to begin with an upper-case letter and go on in upper-case letters, digits and
  // underscores, since the filler takes a brace followed by anything else for plain text. The view
  // points at a string literal, so it stays valid for the whole run.
  std::string_view name;
  // This tells which set should supply the value, but Slots::find does not consult it: the filler
  // takes the first slot of the right name, whatever scope the row gives.
  SlotScope scope;
  // This is a description for readers, not an expression, so the compiler does not notice when the
  // member or function it names is renamed; the text must then be changed by hand. Rows may share
  // a source: NETIO, NETIO_HOST and NETIO_PORT all name view.netio, and each takes a different
  // part of it.
  const char* from;  // where its value comes from
  // Some of these texts lean on the row before, such as "its port" after "its host", or "and set
  // back" after the row for the flag being set. Moving or removing a row can leave its neighbour
  // without a meaning.
  const char* what;  // what it is
  // The default lets the rows of the other two scopes stop after four values. For that the member
  // has to stay last, since the rows are filled in by position. A field's row that forgets its
  // fifth value still compiles and holds kNone.
  FieldSlot field = FieldSlot::kNone;
};

// clang-format off
inline constexpr SlotEntry kSlotRegistry[] = {
  // The program's.
  {"P", SlotScope::kProgram, "view.prefix", "the procedures' prefix: CUST in CUST_MAIN"},
  {"N", SlotScope::kProgram, "view.names.database", "the database name, as the alias"},
  {"PRG", SlotScope::kProgram, "view.names.program_file", "the program file's name"},
  {"DBF", SlotScope::kProgram, "view.files.table", "the table's file, as the engine asks for it"},
  {"MEMO", SlotScope::kProgram, "view.files.memo", "the memo file"},
  {"INDEX", SlotScope::kProgram, "view.files.index", "the index file"},
  {"REPORT_FORM", SlotScope::kProgram, "view.files.report_form", "the report form Report prints"},
  {"LABEL_FORM", SlotScope::kProgram, "view.files.label_form", "the label form Label prints"},
  {"TEMPLATE", SlotScope::kProgram, "view.files.structure_template", "the structure-extended template"},
  {"TEMPLATE_USE", SlotScope::kProgram, "view.files.template_in_use", "the template as USE names it"},
  {"MEMO_EXT", SlotScope::kProgram, "view.files.memo_extension", "the memo file's extension, as the engine is told it"},
  {"TXT", SlotScope::kProgram, "view.files.text_extension", "what APPEND FROM adds to a name without an extension"},
  {"LAST", SlotScope::kProgram, "Dialect::last_procedure", "the procedure that goes to the last record"},
  {"FIELDS", SlotScope::kProgram, "fields_clause(view)", "the transfers' FIELDS clause, empty where every field goes"},
  {"NUMERIC_VALID", SlotScope::kProgram, "Dialect::numeric_valid", "the check that a typed number fits its field"},
  {"NO_RECORD_TEST", SlotScope::kProgram, "Dialect::no_record_test", "the test that no record stands where the form is"},
  {"CP", SlotScope::kProgram, "view.code_page_module", "the engine's module of the table's code page"},
  {"EXISTS", SlotScope::kProgram, "TableLocation::exists", "the function that finds one of the table's files"},
  {"ERASE", SlotScope::kProgram, "TableLocation::erase", "the function that erases one of them"},
  {"CONNECT", SlotScope::kProgram, "TableLocation::connect", "what reaches the table's server, at the start"},
  {"SERVER_CHECK", SlotScope::kProgram, "TableLocation::server_check", "what ends the program at once when the server is gone"},
  {"NETIO", SlotScope::kProgram, "view.netio", "the NETIO server, host:port (only where there is one)"},
  {"NETIO_HOST", SlotScope::kProgram, "view.netio", "its host"},
  {"NETIO_PORT", SlotScope::kProgram, "view.netio", "its port"},
  {"EXCLUSIVE", SlotScope::kProgram, "Sharing::exclusive", "ON or OFF: the table opened alone or shared"},
  {"SHARING_SETTINGS", SlotScope::kProgram, "Sharing::table_settings", "the shared program's settings"},
  {"LOCK_SCHEME", SlotScope::kProgram, "Dialect::Files::lock_scheme", "the engine's locking scheme, for the table's format"},
  {"REOPENED_ORDER", SlotScope::kProgram, "Dialect::Files::reopened_order", "what chooses the index's order when the table is opened again"},
  {"SHARING_VARIABLES", SlotScope::kProgram, "Sharing::variables", "the shared program's variables"},
  {"OPEN_TABLE", SlotScope::kProgram, "Sharing::open_table", "what opens the table and its index in _FILE"},
  {"REBUILD_ALONE", SlotScope::kProgram, "Sharing::rebuild_alone", "what makes sure the table is alone before the index is built"},
  {"CREATE_BEGIN", SlotScope::kProgram, "Sharing::create_begin", "before the table is made anew"},
  {"CREATE_END", SlotScope::kProgram, "Sharing::create_end", "after it is made"},
  {"PACK_TABLE", SlotScope::kProgram, "Sharing::pack", "the pack at Quit, in _PACK"},
  {"PACK", SlotScope::kProgram, "Dialect::pack", "the statement that packs the table"},
  {"REFRESH", SlotScope::kProgram, "Sharing::refresh", "what reads the record shown anew at each turn of the main loop"},
  {"LOCK_OR_RETURN", SlotScope::kProgram, "Sharing::lock_or_return", "what locks the record, or returns with a message"},
  {"UNLOCK", SlotScope::kProgram, "Sharing::unlock", "what gives the record's lock back"},
  {"UNLOCK_EARLY", SlotScope::kProgram, "Sharing::unlock_early", "the same, where a change is refused before it is made"},
  {"ADD_RECORD", SlotScope::kProgram, "Sharing::add_record", "what appends, locks and writes a new record"},
  {"NEW_RECORD_STORED", SlotScope::kProgram, "Dialect::new_record_stored", "the words after DO _VOUT that say the record is new"},
  {"IMPORT_LOCK", SlotScope::kProgram, "Sharing::import_lock", "what locks the table for an import"},
  {"IMPORT_UNLOCK", SlotScope::kProgram, "Sharing::import_unlock", "what gives that lock back"},
  {"COMMIT", SlotScope::kProgram, "Dialect::commit", "the statement, alone on its line, that writes a change through"},
  {"SCREEN_HELD", SlotScope::kProgram, "Dialect::screen_held", "the statement, alone on its line, that holds the screen back"},
  {"SCREEN_WRITTEN", SlotScope::kProgram, "Dialect::screen_written", "the one that writes what was held back"},

  // A field's.
  {"NUMBER", SlotScope::kField, "i", "the field's number among the program's fields", FieldSlot::kNumber},
  {"FIELD", SlotScope::kField, "the descriptor", "its name (in quotes where the engine reaches it by its place)", FieldSlot::kField},
  {"VAR", SlotScope::kField, "view.memvar(i)", "its memory variable", FieldSlot::kVar},
  {"LENGTH", SlotScope::kField, "the descriptor", "its length", FieldSlot::kLength},
  {"DECIMALS", SlotScope::kField, "the descriptor", "its decimal count", FieldSlot::kDecimals},
  {"ROW", SlotScope::kField, "the form's layout", "the row of its value on the form", FieldSlot::kRow},
  {"COL", SlotScope::kField, "the form's layout", "the column of its value", FieldSlot::kCol},
  {"LABEL_COL", SlotScope::kField, "the form's layout", "the column of its label", FieldSlot::kLabelCol},
  {"ZEROS", SlotScope::kField, "the descriptor", "the numeric starting value: its whole zeros, the point, its decimal zeros", FieldSlot::kZeros},
  {"ZERO", SlotScope::kField, "the descriptor", "the numeric blank value: 0, the point, its decimal zeros", FieldSlot::kZero},
  {"NUMERIC_PICTURE", SlotScope::kField, "the descriptor and the dialect", "the numeric picture", FieldSlot::kNumericPicture},
  {"DECLARATION", SlotScope::kField, "FieldType::declaration", "the value its variable is declared with", FieldSlot::kDeclaration},
  {"BLANK", SlotScope::kField, "FieldType::blank", "the value _BLNK gives its variable", FieldSlot::kBlank},
  {"PICTURE", SlotScope::kField, "FieldType::picture", "its PICTURE in _GET and _SAY", FieldSlot::kPicture},
  {"VALID", SlotScope::kField, "FieldType::valid", "the check after its GET, empty where there is none", FieldSlot::kValid},
  {"READ", SlotScope::kField, "FieldType::read", "what _VIN gives its variable", FieldSlot::kRead},
  {"WRITE", SlotScope::kField, "FieldType::write", "what _VOUT writes of its variable", FieldSlot::kWrite},
  {"POSITION", SlotScope::kField, "view.position(i)", "the engine's number of it in the record", FieldSlot::kPosition},
  {"FIELD_REF", SlotScope::kField, "the dialect's by_position", "the field read through the table's alias", FieldSlot::kFieldRef},
  {"STORE", SlotScope::kField, "the dialect's by_position", "the statement that stores the call's {VALUE} in it", FieldSlot::kStore},

  // A call's.
  {"VALUE", SlotScope::kCall, "the call", "the value a statement stores, or a form prints"},
  {"COMMENT", SlotScope::kCall, "write_vout_procedure", "* where a field's line of _VOUT is a comment"},
  {"REPLACE", SlotScope::kCall, "write_vout_procedure", "the store of one field in _VOUT"},
  {"LINES", SlotScope::kCall, "the procedure's writer", "one line a field"},
  {"LABELS", SlotScope::kCall, "the writer of _SCRN, of the main menu", "the form's labels; the menu line's labels"},
  {"LABEL", SlotScope::kCall, "the main menu's rows", "one entry's word on the menu line"},
  {"LETTER", SlotScope::kCall, "the main menu's rows", "one entry's letter"},
  {"ACTION", SlotScope::kCall, "the main menu's rows", "what one entry's case does"},
  {"CASES", SlotScope::kCall, "the main menu's rows", "the cases of _MAIN"},
  {"MENU_LINE", SlotScope::kCall, "the main menu's rows", "the statements that build the menu's line"},
  {"MENU_LETTERS", SlotScope::kCall, "the main menu's rows", "the letters the menu takes"},
  {"MEMOS", SlotScope::kCall, "write_memo_procedure", "one memo window a memo field"},
  {"RECORD_OR_RETURN", SlotScope::kCall, "the record procedures", "what returns with a message where no record is"},
  {"NO_RECORD", SlotScope::kCall, "the record procedures", "that message"},
  {"LEFT_WITH_ESC", SlotScope::kCall, "the record procedures", "what a form left with Esc does"},
  {"READ_FORM", SlotScope::kCall, "write_edit_procedure", "the READ of the form, of each page where it has two"},
  {"READ_NEW_RECORD", SlotScope::kCall, "write_add_procedure", "the same for a new record"},
  {"ADD_FLAG_RAISED", SlotScope::kCall, "write_add_procedure", "the add flag set, where memo fields are read through the table"},
  {"ADD_FLAG_LOWERED", SlotScope::kCall, "write_add_procedure", "and set back"},
  {"KEY_PAGE", SlotScope::kCall, "write_seek_procedure", "the key's page turned to, on a form of two pages"},
  {"PAGE", SlotScope::kCall, "write_seek_procedure", "the page the key is on"},
  {"KEY_PICTURE", SlotScope::kCall, "write_seek_procedure", "the picture the key is typed in"},
  {"READ_ONLY_LEGEND", SlotScope::kCall, "write_screen_procedure", "the frame's legend of the read-only star"},
  {"PAGE_LEGEND", SlotScope::kCall, "write_screen_procedure", "the frame's legend of the page shown"},
  {"LAST_FIELD", SlotScope::kCall, "form_pages", "the last field of a page"},
  {"TO_THE_RECORD_PAST_THE_LAST", SlotScope::kCall, "write_blank_procedure", "where _BLNK goes for blank values"},
  {"BACK_FROM_THE_RECORD_PAST_THE_LAST", SlotScope::kCall, "write_blank_procedure", "and back"},
  {"NEW_RECORD_PARAMETER", SlotScope::kCall, "Dialect::new_record_parameter", "the parameter of _VOUT that says a record is new"},
  {"COPYRIGHT", SlotScope::kCall, "records/vendor.h", "the vendor lines' copyright"},
  {"VERSION", SlotScope::kCall, "records/vendor.h", "Talvenor's version"},
  {"VENDOR", SlotScope::kCall, "records/vendor.h", "the vendor's name"},
  {"TELEPHONE", SlotScope::kCall, "records/vendor.h", "the vendor's telephone"},
  {"ADDRESS", SlotScope::kCall, "records/vendor.h", "the vendor's address"},
  {"PROGRAM_START", SlotScope::kCall, "Dialect::program_start", "the start of the program"},
  {"SETTINGS", SlotScope::kCall, "Dialect::settings", "the dialect's own settings"},
  {"TABLE_DRIVER", SlotScope::kCall, "Dialect::Files::driver_lines", "what chooses the engine's driver for the table"},
  {"TABLE_SETTINGS", SlotScope::kCall, "Dialect::table_settings", "what sets the driver up"},
  {"START_CHECKS", SlotScope::kCall, "Dialect::start_checks", "what ends the program at once where it cannot run"},
  {"LAYOUT_STOP", SlotScope::kCall, "write_header_sections", "the stop of a table laid out otherwise than its header says"},
  {"VERSION_READ", SlotScope::kCall, "Dialect::version_read", "the table's version byte read before it is opened"},
  {"VERSION_KEPT", SlotScope::kCall, "Dialect::version_kept", "and put back after it is closed"},
  {"ADD_FLAG", SlotScope::kCall, "write_header_sections", "the add flag declared, where memo fields are read through the table"},
  {"PAGE_FLAG", SlotScope::kCall, "write_header_sections", "the variable of the page shown, on a form of two pages"},
  {"FIELD_VARIABLES", SlotScope::kCall, "write_header_sections", "the fields' variables declared"},
  {"OPEN_BEGIN", SlotScope::kCall, "Dialect::open_begin", "before the table is opened"},
  {"OPEN_END", SlotScope::kCall, "Dialect::open_end", "after: what ends the program where it could not be"},
  {"OFFER_NEW_DATABASE", SlotScope::kCall, "write_file_procedure", "the offer to make the table anew where it is missing"},
  {"MEMO_FILE_CHECK", SlotScope::kCall, "write_file_procedure", "the check for the memo file"},
  {"INDEX_TAG", SlotScope::kCall, "Dialect::index_tag", "the name the index is built under"},
  {"INDEX_PROGRESS", SlotScope::kCall, "Dialect::index_progress", "how the index's build shows its progress"},
  {"INDEX_CHECK", SlotScope::kCall, "Dialect::Files::index_check", "what builds an index of another code page anew"},
  {"TYPE_LITERAL", SlotScope::kCall, "write_create_procedure", "a field's type letter as a literal, in the template"},
  {"TEMPLATE_RECORDS", SlotScope::kCall, "write_create_procedure", "the template's records, one a field"},
  {"HEADER_LINES", SlotScope::kCall, "write_create_procedure", "the lines that hold the header read"},
  {"HEX", SlotScope::kCall, "write_create_procedure", "a piece of the header, in hexadecimal"},
  {"MEMO_FILE_MADE", SlotScope::kCall, "write_create_procedure", "what makes the memo file anew"},
  {"MEMO_FILE_UNMADE", SlotScope::kCall, "write_create_procedure", "what erases it where the table cannot be made"},
  {"MEMO_HEADER", SlotScope::kCall, "write_create_procedure", "the memo file's header, in hexadecimal"},
  {"MEMO_PAD", SlotScope::kCall, "write_create_procedure", "the zero bytes after it"},
  {"FILE_NAME_PICTURE", SlotScope::kCall, "Dialect::file_name_picture", "the picture of a file name typed"},
  {"RUN_COMMAND", SlotScope::kCall, "Dialect::run_command", "what runs the Dos service's command"},
  {"WORK_SCOPE", SlotScope::kCall, "Dialect::work_scope", "the words that make each record a step of a long piece of work"},
  {"WORK_SIZE", SlotScope::kCall, "write_utility_procedure", "the records a long piece of work goes through"},
  {"WORK_DONE", SlotScope::kCall, "write_utility_procedure", "what a transfer did, before the file's name"},
  {"IMPORT_BEGIN", SlotScope::kCall, "Dialect::work_begin", "the statement before an import"},
  {"IMPORT_KEPT", SlotScope::kCall, "Dialect::work_said_kept", "what an import did, kept"},
  {"EXPORT_BEGIN", SlotScope::kCall, "Dialect::work_begin", "the statement before an export"},
  {"EXPORT_KEPT", SlotScope::kCall, "Dialect::work_said_kept", "what an export did, kept"},
  {"WORD_KEPT", SlotScope::kCall, "Dialect::work_said_kept", "what the word-processor export did, kept"},
  {"WORK_SAID", SlotScope::kCall, "Dialect::work_said_later", "what a transfer did, said after the Util menu's case"},
  {"SAID_RESET", SlotScope::kCall, "Dialect::work_said_reset", "that forgotten at the start of the Util menu"},
  {"FIELD_NAME_LIST", SlotScope::kCall, "write_utility_procedure", "the field names the word-processor export writes"},
  {"COMMA", SlotScope::kCall, "write_utility_procedure", "the comma after each name but the last"},
};
// clang-format on

// The entry of {name}; nullptr where no entry has that name.
constexpr const SlotEntry* registered_slot(std::string_view name) {
  // Goes through the table in order and compares whole names, case included. Asked for ZERO, it
  // passes over the row ZEROS, which stands just before, and returns the row whose field is kZero.
  // If two rows had one name, the first would be returned and the second never reached. As the
  // function is constexpr, a name known at compile time can be checked there too.
  for (const SlotEntry& e : kSlotRegistry)
    if (e.name == name) return &e;
  // The result must be tested before it is used. A null pointer does not prove that a name is
  // wrong: the slots of the routines' variables, such as OK or MENU_SEL, are declared in other
  // lists and are not found here. A pointer that is not null refers to the constant table, so it
  // stays valid and is not the caller's to free.
  return nullptr;
}

}  // namespace talvenor
