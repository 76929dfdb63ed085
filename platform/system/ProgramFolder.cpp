// Program folder lookup: $QRVPLAY_HOME first, then the executable's own folder.
#include "platform/system/ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/text/PathText.h"

namespace qrv::sys {

QString ProgramFolder() {
  const QString home = qEnvironmentVariable("QRVPLAY_HOME");
  if (!home.isEmpty()) return text::WithTrailingSlash(home);
  QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  if (exeDir.isEmpty()) exeDir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  return text::WithTrailingSlash(exeDir);
}

}  // namespace qrv::sys
