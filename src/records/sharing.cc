#include "records/sharing.h"

namespace talvenor {

namespace {

// The shared program takes its index check where it has the table alone,
// and stops rather than build an index another user works with.
constexpr const char* kRebuildAlone =
    "\n\t\tIF .NOT. M->ALONE\t&&\tOnly with the table alone"
    "\n\t\t\tDO STOP_WITH WITH \"{INDEX} cannot be built now: another user has the table open\""
    "\n\t\tENDIF";

// The import appends with the whole table locked, and does not begin
// without the lock.
constexpr const char* kLockTableProcedure =
    "\nPROCEDURE LOCK_TABLE\t\t&& Support Routine\n"
    "\n\tIF {OK} .AND. .NOT. FLOCK()"
    "\n\t\tDO PAUSE WITH \"The table is in use by another user: it cannot be locked for the import\""
    "\n\t\t{OK} = .F."
    "\n\tENDIF";

constexpr const char* kSharedRoutines[] = {kLockTableProcedure, nullptr};

}  // namespace

// One user at a time: the table opened exclusive, as the program always had it.
constexpr Sharing kTableAlone = {
    .exclusive = "ON",
    .table_settings = "",
    .variables = "",
    .open_table =
    "\n\tUSE {DBF}"
    "\n\tIF .NOT. {EXISTS}(\"{INDEX}\")"
    "\n\t\tDO {P}_NDX"
    "\n\tENDIF"
    "\n\t"
    "\n\tSET INDEX TO {INDEX}"
    "{INDEX_CHECK}",
    .rebuild_alone = "",
    .create_begin = "",
    .create_end = "",
    .pack =
    "\n\tIF {P}_DFLAG\t\t&& Delete Flag"
    "\n\t\t@ 23,00 CLEAR"
    "\n\t\t@ 24,30 SAY \"Packing Deleted Records\""
    "\n\t\t{PACK}"
    "\n\t\t@ 23,00 CLEAR"
    "\n\tENDIF",
    .refresh = "",
    .lock_or_return =
    "\n*\tRequest Locking on this Record"
    "\n\tIF .NOT. LOCK()"
    "\n\t\tDO PAUSE WITH \"Record is Locked by Other User\""
    "\n\t\tRETURN"
    "\n\tENDIF"
    "\n",
    .unlock = "",
    .unlock_early = "",
    .add_record =
    "\n\t\tAPPEND BLANK"
    "\n*\t\tRequest Locking on this Record"
    "\n\t\tIF .NOT. LOCK()"
    "\n\t\t\tDO PAUSE WITH \"Appended Record is Locked\""
    "\n\t\tELSE"
    "\n\t\t\tDO {P}_VOUT{NEW_RECORD_STORED}"
    "\n\t\t\t{COMMIT}"
    "\n\t\tENDIF",
    .import_lock = "",
    .import_unlock = "",
    .routines = kNoRoutines,
};

// Several users at once. The table is opened shared; at start, and at Quit
// to pack, the program tries to have it alone (USE_ALONE), and builds or
// packs only then. A record is locked from the moment its form is offered
// for a change until the change is saved or refused, and read anew once
// locked; a new record stays locked until it is written through. The record
// shown is read anew at each turn of the main loop, where another user may
// have changed or deleted it.
constexpr Sharing kTableShared = {
    .exclusive = "OFF",
    .table_settings = "{LOCK_SCHEME}",
    .variables =
    "\n\tALONE = .F.\t\t&&\tThe table had alone"
    "\n\tADDED = .F.\t\t&&\tA record appended",
    .open_table =
    "\n\tDO USE_ALONE WITH \"{DBF}\"\t&&\tAlone, the index may be built"
    "\n\tIF .NOT. M->ALONE"
    "\n\t\tDO USE_SHARED WITH \"{DBF}\""
    "\n\tENDIF"
    "\n\tIF .NOT. {EXISTS}(\"{INDEX}\")"
    "{REBUILD_ALONE}"
    "\n\t\tDO {P}_NDX"
    "\n\tENDIF"
    "\n\t"
    "\n\tSET INDEX TO {INDEX}"
    "{INDEX_CHECK}"
    "\n\tIF M->ALONE\t\t&&\tThen shared with the other users"
    "\n\t\tDO USE_SHARED WITH \"{DBF}\""
    "\n\t\tSET INDEX TO {INDEX}{REOPENED_ORDER}"
    "\n\tENDIF",
    .rebuild_alone = kRebuildAlone,
    .create_begin = "\n\tSET EXCLUSIVE ON\t&&\tThe template and the new table, alone",
    .create_end = "\n\tSET EXCLUSIVE OFF",
    .pack =
    "\n\tDO USE_ALONE WITH \"{DBF}\"\t&&\tOnly with the table alone"
    "\n\tIF M->ALONE"
    "\n\t\tIF {P}_DFLAG\t\t&& Delete Flag"
    "\n\t\t\t@ 23,00 CLEAR"
    "\n\t\t\t@ 24,30 SAY \"Packing Deleted Records\""
    "\n\t\t\tSET INDEX TO {INDEX}"
    "\n\t\t\t{PACK}"
    "\n\t\t\t@ 23,00 CLEAR"
    "\n\t\tENDIF"
    "\n\tELSE"
    "\n\t\tIF {P}_DFLAG"
    "\n\t\t\tDO PAUSE WITH \"Another user has the table open: the deleted records stay for a later pack\""
    "\n\t\tENDIF"
    "\n\tENDIF",
    .refresh =
    "\n\t\tIF .NOT. EOF() .AND. .NOT. BOF()\t&&\tThe record as it is on disk now (at BOF, just read)"
    "\n\t\t\tGOTO RECNO()"
    "\n\t\t\tIF DELETED()\t&&\tDeleted by another user: the next one"
    "\n\t\t\t\tSKIP"
    "\n\t\t\t\tIF EOF()"
    "\n\t\t\t\t\tGOTO BOTTOM"
    "\n\t\t\t\tENDIF"
    "\n\t\t\tENDIF"
    "\n\t\tENDIF",
    .lock_or_return =
    "\n*\tRequest Locking on this Record"
    "\n\tIF .NOT. LOCK()"
    "\n\t\tDO PAUSE WITH \"Record is Locked by Other User\""
    "\n\t\tRETURN"
    "\n\tENDIF"
    "\n\tIF DELETED()\t\t&&\tDeleted by another user since it was shown"
    "\n\t\tUNLOCK"
    "\n\t\tDO PAUSE WITH \"{NO_RECORD}\""
    "\n\t\tRETURN"
    "\n\tENDIF"
    "\n",
    .unlock = "\n\tUNLOCK\t\t\t&&\tThe record free for the other users",
    .unlock_early = "\n\t\tUNLOCK",
    .add_record =
    "\n\t\tDO APPEND_NEW\t\t&&\tThe new record, locked"
    "\n\t\tIF .NOT. M->ADDED"
    "\n\t\t\tDO PAUSE WITH \"Another user has the table locked: the record is not added\""
    "\n\t\tELSE"
    "\n\t\t\tDO {P}_VOUT{NEW_RECORD_STORED}"
    "\n\t\t\t{COMMIT}"
    "\n\t\t\tUNLOCK"
    "\n\t\tENDIF",
    .import_lock = "\n\t\t\tDO LOCK_TABLE",
    .import_unlock = "\n\t\t\tUNLOCK",
    .routines = kSharedRoutines,
};

// The table's files on the program's own file system.
constexpr TableLocation kTableOnDisk = {
    .prefix = "",
    .exists = "FILE ",
    .erase = "FERASE",
    .connect = "",
    .server_check = "",
    .routines = kNoRoutines,
    .build_note = "",
};

}  // namespace talvenor
