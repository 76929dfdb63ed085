// Loads one of our internal libraries the first time it is needed and finds its entry point.
// The library is looked up beside the module that asks (its run path is the program folder), is
// never unloaded, and a missing library or routine is reported as null, never as a crash.
#pragma once

namespace qrv::loader {

// The address of `routine` in the library file `fileName` (one of LibraryFiles.h),
// loading it on first use; null when either is missing.
void* InternalRoutine(const char* fileName, const char* routine);

// The same, typed: the factory an internal library hands out through its entry point.
template <typename Factory>
const Factory* InternalFactory(const char* fileName, const char* entryPoint) {
  using Entry = const Factory* (*)();
  auto entry = reinterpret_cast<Entry>(InternalRoutine(fileName, entryPoint));
  return entry ? entry() : nullptr;
}

// Prefix of the entry points' export attribute.
#define QRV_INTERNAL_ENTRY extern "C" __attribute__((visibility("default")))

}  // namespace qrv::loader
