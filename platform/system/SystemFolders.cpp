// System folders on Linux: the installed software lives under /usr, its programs in /usr/bin.
#include "platform/system/SystemFolders.h"

namespace qrv::sys {

QString SystemFolderGet() { return QStringLiteral("/usr/bin"); }

QString WindowsFolderGet() { return QStringLiteral("/usr"); }

}  // namespace qrv::sys
