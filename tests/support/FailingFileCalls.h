// File calls that fail one kind of call, as a locked file, a locked folder or a failing or full
// disk would.
#pragma once

#include <fcntl.h>
#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/system/FileCalls.h"

namespace qrv::test {

// Installed for its lifetime; the calls not named go to the system.
class FailingFileCalls final : public sys::FileCalls {
 public:
  enum class Fail {
    OpenToRead,    // opening an existing file for reading
    Read,          // reading an opened file
    CreateNew,     // creating a new file (a folder that refuses new files)
    OpenToUpdate,  // opening an existing file for reading and writing
    Write,         // writing (a full disk: nothing of the write reaches the file)
    PartWrite,     // writing: half the bytes reach the file, then the write fails
    ShortWrite,    // writing: half the bytes reach the file and the call says so, without error
    Sync,          // syncing written data (a full or failing disk found only at the commit)
    Rename,        // putting the written file in place of the old one
  };
  // Always: every call of a failing kind fails. Once: only the first does, so that a writer
  // putting the old bytes back afterwards reaches the disk.
  enum class Times { Always, Once };

  FailingFileCalls(std::vector<Fail> fails, int error, Times times = Times::Always)
      : fails_(std::move(fails)), error_(error), times_(times) {
    sys::SetFileCalls(this);
  }
  ~FailingFileCalls() override { sys::SetFileCalls(nullptr); }
  FailingFileCalls(const FailingFileCalls&) = delete;
  FailingFileCalls& operator=(const FailingFileCalls&) = delete;

  int Open(const char* path, int flags, mode_t mode) override {
    const int access = flags & O_ACCMODE;
    const bool fails = ((flags & O_CREAT) && Fails(Fail::CreateNew)) ||
                       (access == O_RDONLY && Fails(Fail::OpenToRead)) ||
                       (access == O_RDWR && Fails(Fail::OpenToUpdate));
    return fails ? Failed() : FileCalls::Open(path, flags, mode);
  }

  ssize_t Read(int fd, void* buffer, size_t size) override {
    return Fails(Fail::Read) ? Failed() : FileCalls::Read(fd, buffer, size);
  }

  ssize_t PWrite(int fd, const void* buffer, size_t size, off_t offset) override {
    if (Fails(Fail::Write)) return Failed();
    const bool part = Fails(Fail::PartWrite);
    if (!part && !Fails(Fail::ShortWrite)) return FileCalls::PWrite(fd, buffer, size, offset);
    const ssize_t written = FileCalls::PWrite(fd, buffer, size / 2, offset);
    return part ? Failed() : written;
  }

  int DataSync(int fd) override { return Fails(Fail::Sync) ? Failed() : FileCalls::DataSync(fd); }

  int FSync(int fd) override { return Fails(Fail::Sync) ? Failed() : FileCalls::FSync(fd); }

  int Rename(const char* from, const char* to) override {
    return Fails(Fail::Rename) ? Failed() : FileCalls::Rename(from, to);
  }

 private:
  // Whether this call of `fail`'s kind fails; with Times::Once the kind then stops failing.
  bool Fails(Fail fail) {
    const auto at = std::find(fails_.begin(), fails_.end(), fail);
    if (at == fails_.end()) return false;
    if (times_ == Times::Once) fails_.erase(at);
    return true;
  }
  int Failed() const {
    errno = error_;
    return -1;
  }

  std::vector<Fail> fails_;
  int error_;
  Times times_;
};

}  // namespace qrv::test
