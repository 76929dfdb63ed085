// Loads one of our internal libraries the first time it is needed and finds its entry point.
#include "platform/loader/InternalLibrary.h"

#include <dlfcn.h>

#include <cstdio>

namespace qrv::loader {

void* InternalRoutine(const char* fileName, const char* routine) {
  // dlopen called from this module searches its run path ($ORIGIN: the program folder); a
  // library already loaded is only looked up again.
  void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "qrvplay: %s\n", dlerror());
    return nullptr;
  }
  return dlsym(handle, routine);
}

}  // namespace qrv::loader
