// Loads one of our internal libraries the first time it is needed and finds its entry point.
#include "platform/loader/InternalLibrary.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <string>

#include "platform/loader/LibraryFiles.h"

namespace qrv::loader {
namespace {

// The folder of the shared audio library when it is loaded (with its slash): our libraries are
// staged together, so a library copied away from them (a test's program folder holding only
// libvbmp3.so) still finds the others there.
std::string AudioLibraryFolder() {
  void* audio = dlopen(kAudioLibraryFile, RTLD_LAZY | RTLD_NOLOAD);
  if (!audio) return {};
  link_map* map = nullptr;
  std::string path;
  if (dlinfo(audio, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name) path = map->l_name;
  dlclose(audio);
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

void* InternalRoutine(const char* fileName, const char* routine) {
  // dlopen called from this module searches its run path ($ORIGIN: the program folder); a
  // library already loaded is only looked up again.
  void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const std::string besideAudio = AudioLibraryFolder();
    if (!besideAudio.empty())
      handle = dlopen((besideAudio + fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (!handle) {
    std::fprintf(stderr, "qrvplay: %s\n", dlerror());
    return nullptr;
  }
  return dlsym(handle, routine);
}

}  // namespace qrv::loader
