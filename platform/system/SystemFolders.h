// The system's own folders, as the player asks for them.
#pragma once

#include <QString>

namespace qrv::sys {

// The folder of the system's programs: "/usr/bin" (no trailing "/").
QString SystemFolderGet();

// The root of the system's installed software: "/usr" (no trailing "/").
QString WindowsFolderGet();

}  // namespace qrv::sys
