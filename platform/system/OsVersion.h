// The version record of the running operating system and its description on Linux.
#pragma once

#include <QString>

namespace qrv::sys {

enum class OsPlatform {
  Windows9x,  // the 9x family
  WindowsNT,  // the NT family
  Linux,      // the system we run on: described by `description`
};

// What the system reports about its version.
struct OsVersionRecord {
  OsPlatform platform = OsPlatform::Linux;
  int major = 0;
  int minor = 0;
  int build = 0;        // 9x systems carry major and minor in the upper 16 bits
  QString servicePack;  // may hold a NUL and junk after it
  QString description;  // the system's own description (Linux), empty otherwise
};

// The record of the running system: platform Linux, kernel release numbers, and a description
// from /etc/os-release and uname, for example "Debian GNU/Linux 12 (bookworm) [Linux 6.1.0
// x86_64]".
OsVersionRecord OsVersionQuery();

// The description built from the content of an os-release file and the uname fields; the
// distribution name is PRETTY_NAME, else NAME and VERSION, else the kernel name alone.
QString OsDescriptionCompose(const QString& osRelease, const QString& sysname,
                             const QString& release, const QString& machine);

}  // namespace qrv::sys
