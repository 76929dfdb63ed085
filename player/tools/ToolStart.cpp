// Starting a tool as a detached process with its one argument.
#include "player/tools/ToolStart.h"

#include <QProcess>

namespace qrv::tools {

QString ToolArgument(const QString& mode, const QString& file) {
  return QStringLiteral("MODE=") + mode + QStringLiteral(";FILENAME=") + file + u';';
}

QString ToolStart(const QString& program, const QString& argument) {
  QProcess process;
  process.setProgram(program);
  process.setArguments({argument});
  if (process.startDetached()) return {};
  const QString reason = process.errorString();
  return reason.isEmpty() ? QStringLiteral("ツールを起動できませんでした。") : reason;
}

}  // namespace qrv::tools
