// File calls that fail one kind of call, as a locked file, a locked folder or a failing disk would.
#pragma once

#include <fcntl.h>
#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/profile/WholeFile.h"

namespace qrv::test {

// Installed for its lifetime; the calls not named go to the system.
class FailingFileCalls final : public profile::FileCalls {
 public:
  enum class Fail {
    OpenToRead,    // opening an existing file for reading
    Read,          // reading an opened file
    CreateNew,     // creating a new file (a folder that refuses new files)
    OpenToUpdate,  // opening an existing file for reading and writing
  };

  FailingFileCalls(std::vector<Fail> fails, int error) : fails_(std::move(fails)), error_(error) {
    profile::SetFileCalls(this);
  }
  ~FailingFileCalls() override { profile::SetFileCalls(nullptr); }
  FailingFileCalls(const FailingFileCalls&) = delete;
  FailingFileCalls& operator=(const FailingFileCalls&) = delete;

  int Open(const char* path, int flags, mode_t mode) override {
    const int access = flags & O_ACCMODE;
    const bool fails = (Fails(Fail::CreateNew) && (flags & O_CREAT)) ||
                       (Fails(Fail::OpenToRead) && access == O_RDONLY) ||
                       (Fails(Fail::OpenToUpdate) && access == O_RDWR);
    if (!fails) return FileCalls::Open(path, flags, mode);
    errno = error_;
    return -1;
  }

  ssize_t Read(int fd, void* buffer, size_t size) override {
    if (!Fails(Fail::Read)) return FileCalls::Read(fd, buffer, size);
    errno = error_;
    return -1;
  }

 private:
  bool Fails(Fail fail) const {
    return std::find(fails_.begin(), fails_.end(), fail) != fails_.end();
  }

  std::vector<Fail> fails_;
  int error_;
};

}  // namespace qrv::test
