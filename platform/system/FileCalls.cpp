// The system's file calls, and the calls a test installed in their place.
#include "platform/system/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>

namespace qrv::sys {
namespace {

// The installed calls, not owned; null means the system's. Atomic so a test may install them while
// other threads look them up.
std::atomic<FileCalls*> g_installed{nullptr};

}  // namespace

int FileCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t FileCalls::Read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }

ssize_t FileCalls::PWrite(int fd, const void* buffer, size_t size, off_t offset) {
  return ::pwrite(fd, buffer, size, offset);
}

int FileCalls::DataSync(int fd) { return ::fdatasync(fd); }

int FileCalls::FSync(int fd) { return ::fsync(fd); }

int FileCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }

void SetFileCalls(FileCalls* calls) { g_installed.store(calls); }

FileCalls& FileCallsInUse() {
  // The system's calls, one instance built on first use and returned whenever nothing is
  // installed.
  static FileCalls system;
  FileCalls* installed = g_installed.load();
  // The pointer is read anew on each call, so a reference taken before SetFileCalls keeps the
  // object it got; an installed object must outlive its use.
  return installed ? *installed : system;
}

}  // namespace qrv::sys
