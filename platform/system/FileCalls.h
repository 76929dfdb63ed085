// The system calls the programs open, read, write, sync and rename the files they keep with (the
// settings file, play lists, the search result, an MP3 file's tag), as one seam: tests install
// their own to make one of them fail as a locked folder, a locked file or a failing or full disk
// would.
#pragma once

#include <sys/types.h>

namespace qrv::sys {

class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Read(int fd, void* buffer, size_t size);
  virtual ssize_t PWrite(int fd, const void* buffer, size_t size, off_t offset);
  virtual int DataSync(int fd);  // the data only (fdatasync)
  virtual int FSync(int fd);     // the data and the file's attributes (fsync)
  virtual int Rename(const char* from, const char* to);
};

// Installs the calls (not owned) for the whole process; nullptr restores the system's.
void SetFileCalls(FileCalls* calls);

// The installed calls, else the system's.
FileCalls& FileCallsInUse();

}  // namespace qrv::sys
