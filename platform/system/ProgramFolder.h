// The program folder: where the programs, their settings and data files live.
#pragma once

#include <QString>

namespace qrv::sys {

// The folder of the running executable, or $QRVPLAY_HOME when it is set; always ends in "/".
QString ProgramFolder();

}  // namespace qrv::sys
