#pragma once

namespace talvenor {

// Every exit status the program can end with.
constexpr int kExitOk = 0;        // the program file is written; also the field-limit and fatal stops
constexpr int kExitFailure = 1;   // a file cannot be used, no index key, or the input ended
constexpr int kExitUsage = 2;     // the command line cannot be understood
constexpr int kExitInternal = 70; // an error the program did not expect (EX_SOFTWARE)

// Ended by a signal that asks for the end, as a shell reports it.
constexpr int exit_status_for_signal(int signal) { return 128 + signal; }

}  // namespace talvenor
