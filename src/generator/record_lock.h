#pragma once

namespace talvenor {

// Editing, deleting and the memo window need a record: at the end of the
// file (an empty table, the record past the last) or on a deleted one they
// give up, with {NO_RECORD} said ({NO_RECORD_TEST}: the dialect's test).
constexpr const char* kRecordOrReturn =
    "\n\tIF {NO_RECORD_TEST}"
    "\n\t\tDO PAUSE WITH \"{NO_RECORD}\""
    "\n\t\tRETURN"
    "\n\tENDIF"
    "\n";

// Then they lock the current record, or give up.
constexpr const char* kLockOrReturn =
    "\n*\tRequest Locking on this Record"
    "\n\tIF .NOT. LOCK()"
    "\n\t\tDO PAUSE WITH \"Record is Locked by Other User\""
    "\n\t\tRETURN"
    "\n\tENDIF"
    "\n";

}  // namespace talvenor
