// File calls that fail one kind of call, as a locked file, a locked folder or a failing or full
// disk would.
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
    Write,         // writing (a full disk: nothing of the write reaches the file)
    Sync,          // syncing written data (a full or failing disk found only at the commit)
    Rename,        // putting the written file in place of the old one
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
    return Failed();
  }

  ssize_t Read(int fd, void* buffer, size_t size) override {
    return Fails(Fail::Read) ? Failed() : FileCalls::Read(fd, buffer, size);
  }

  ssize_t PWrite(int fd, const void* buffer, size_t size, off_t offset) override {
    return Fails(Fail::Write) ? Failed() : FileCalls::PWrite(fd, buffer, size, offset);
  }

  int DataSync(int fd) override { return Fails(Fail::Sync) ? Failed() : FileCalls::DataSync(fd); }

  int Rename(const char* from, const char* to) override {
    return Fails(Fail::Rename) ? Failed() : FileCalls::Rename(from, to);
  }

 private:
  bool Fails(Fail fail) const {
    return std::find(fails_.begin(), fails_.end(), fail) != fails_.end();
  }
  int Failed() const {
    errno = error_;
    return -1;
  }

  std::vector<Fail> fails_;
  int error_;
};

}  // namespace qrv::test
