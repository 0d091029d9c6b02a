#pragma once

namespace talvenor {

// Editing, deleting and the memo window need a record: at the end of the
// file (an empty table, the record past the last) or on a deleted one they
// give up, with {NO_RECORD} said ({NO_RECORD_TEST}: the dialect's test).
// Then they lock it, or give up ({LOCK_OR_RETURN}, the sharing's), and
// unlock it at their end ({UNLOCK}).
constexpr const char* kRecordOrReturn =
    "\n\tIF {NO_RECORD_TEST}"
    "\n\t\tDO PAUSE WITH \"{NO_RECORD}\""
    "\n\t\tRETURN"
    "\n\tENDIF"
    "\n";

}  // namespace talvenor
