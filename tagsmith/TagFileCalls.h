// The system calls the tag writer changes a file with; tests install their own to make one fail
// as a full disk or a failing device would.
#pragma once

#include <sys/types.h>

namespace qrv::tagsmith {

class TagFileCalls {
 public:
  virtual ~TagFileCalls() = default;
  virtual int Open(const char* path, int flags);
  virtual ssize_t PWrite(int fd, const void* buffer, size_t size, off_t offset);
  virtual int FSync(int fd);
};

// Installs the calls (not owned) for the whole process; nullptr restores the system's.
void SetTagFileCalls(TagFileCalls* calls);

}  // namespace qrv::tagsmith
