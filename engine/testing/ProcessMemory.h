#pragma once
// What this process holds in memory, for tests and benches that bound or report it.
#include <cstddef>

namespace engine::test {

// Resident memory now, in bytes; 0 when the system does not say.
size_t ResidentBytes();
// The most this process has held in memory at once (its resident high-water mark), in
// bytes; 0 when the system does not say.
size_t PeakResidentBytes();
// Starts the high-water mark again from what the process holds now, so a test measures
// its own peak and not one of a test before it in the same process. False where the
// system does not allow it.
bool ResetPeakResident();

}  // namespace engine::test
