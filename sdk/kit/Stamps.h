#pragma once
// Wall-clock stamps for files and records, and the id of this run.
#include <string>

namespace kit {

// "2025-12-30T05:06:07.123Z"
std::string UtcIso();
// "20251230T050607Z", safe in file names.
std::string UtcCompact();
// Random per process; every analytics record of a run carries it.
const std::string& SessionId();

}  // namespace kit
