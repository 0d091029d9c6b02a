#pragma once

namespace talvenor {

// Editing, deleting and the memo window begin by locking the current record,
// or give up.
constexpr const char* kLockOrReturn =
    "\n*\tRequest Locking on this Record"
    "\n\tIF .NOT. LOCK()"
    "\n\t\tDO PAUSE WITH \"Record is Locked by Other User\""
    "\n\t\tRETURN"
    "\n\tENDIF"
    "\n";

}  // namespace talvenor
