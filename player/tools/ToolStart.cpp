// Starting a tool as a detached process with its one argument.
#include "player/tools/ToolStart.h"

#include "platform/system/ProgramStart.h"
#include "platform/text/ToolArgs.h"
#include "player/Messages.h"

namespace qrv::tools {

QString ToolArgument(const QString& mode, const QString& file) {
  return QStringLiteral("MODE=") + mode + QStringLiteral(";FILENAME=") + text::ArgQuote(file) +
         u';';
}

QString ToolStart(const QString& program, const QString& argument) {
  const auto reason = sys::ProgramStart(program, {argument});
  if (!reason) return {};
  return reason->isEmpty() ? player::Messages::ToolNotStarted() : *reason;
}

}  // namespace qrv::tools
