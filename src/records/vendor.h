#pragma once

namespace talvenor {

// Texts that name the product and its vendor on the greeting and at the top
// of every program file.
constexpr const char* kVendorName = " Brennholt Software Corp ";
constexpr const char* kContactLine = "Help: talvenor --help";
constexpr const char* kVersion = "Version 1.0";
// The greeting line must end before column 79, or it runs on into the next row.
constexpr const char* kCopyright = "(c) 2026 Talvenor developers";
constexpr const char* kTelephone = "(no telephone line)";
constexpr const char* kPostalAddress = "(no postal address)";

}  // namespace talvenor
