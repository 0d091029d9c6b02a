#pragma once

namespace talvenor {

// A list of support routines with none in it.
inline constexpr const char* kNoRoutines[] = {nullptr};

// How the program has its table: alone (opened exclusive, one user at a
// time), or shared with the programs of other users, on one machine or a
// network file system, with each record locked while it is changed. Each
// field is the program text of one place where the two differ, written at
// the indentation of that place, with the program's slots; the writers
// print the row of the view and never ask which it is. The texts that also
// differ between dialects are the dialect's (its shared routines, its lock
// scheme).
struct Sharing {
  const char* exclusive;  // SET EXCLUSIVE's setting
  // After the dialect's table settings: the lock scheme ({LOCK_SCHEME}).
  const char* table_settings;
  // After the delete flag: the variables the shared routines answer in,
  // read as M->NAME, since a field of the table may have the same name.
  const char* variables;
  // _FILE: the table and its index opened, the index built where it is missing.
  const char* open_table;
  // Before the index is built, in _FILE and in the dialect's index check
  // ({REBUILD_ALONE}): the shared program builds it only with the table alone.
  const char* rebuild_alone;
  // _CREA: around the template's use and the new table's creation.
  const char* create_begin;
  const char* create_end;
  // _PACK's body: the deleted records removed at Quit.
  const char* pack;
  // The main loop, before it shows the record: the record as it is on disk.
  const char* refresh;
  // Edit, Delete and the memo window, once there is a record: it is locked
  // (and shown as it is on disk then), or the procedure gives up; and at
  // their end, unlocked.
  const char* lock_or_return;
  const char* unlock;
  // Edit, when its form is left with Esc: the record unlocked before the return.
  const char* unlock_early;
  // _ADD, once the new record is confirmed: it is appended and written.
  const char* add_record;
  // Import, after its confirmation and after the import: the table locked
  // and unlocked.
  const char* import_lock;
  const char* import_unlock;
  // Support routines the rows above call, each a section; nullptr ends the list.
  const char* const* routines;
};

extern const Sharing kTableAlone;
extern const Sharing kTableShared;

// Where the program finds the table's own files (the table, its memo file,
// its index and the structure template): on its file system, or on a NETIO
// server that it connects to at start. The report and label forms, the
// printouts and the files typed for import and export are always the
// program's own.
struct TableLocation {
  const char* prefix;  // before each of those file names
  // The functions that tell whether such a file exists and erase it.
  const char* exists;
  const char* erase;
  // After the start checks: what connects to the server, or ends the
  // program with a message ({NETIO} host:port, {NETIO_HOST}, {NETIO_PORT}).
  const char* connect;
  // In the run-time error stop, before anything else: what ends the
  // program at once when the server no longer answers.
  const char* server_check;
  // Support routines of its own; nullptr ends the list.
  const char* const* routines;
  // The note on how to build and run such a program ({PRG} the program
  // file, {DBF} the table's, {NETIO} host:port); "": none.
  const char* build_note;
};

extern const TableLocation kTableOnDisk;

}  // namespace talvenor
