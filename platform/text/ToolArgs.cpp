// Key values of the tool command line.
#include "platform/text/ToolArgs.h"

namespace qrv::text {

QString ArgValue(const QString& commandLine, const QString& key) {
  const qsizetype at = commandLine.indexOf(key, 0, Qt::CaseInsensitive);
  if (at < 0) return {};
  const qsizetype from = at + key.size() + 1;  // past the "="
  const qsizetype end = commandLine.indexOf(u';', at + key.size());
  if (end < 0) return commandLine.mid(from);
  return from < end ? commandLine.mid(from, end - from) : QString();
}

}  // namespace qrv::text
