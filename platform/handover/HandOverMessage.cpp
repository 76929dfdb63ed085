// Encoding and strict decoding of the hand-over message.
#include "platform/handover/HandOverMessage.h"

#include <QDir>
#include <QStringDecoder>

namespace qrv::handover {

QByteArray MessageEncode(const QStringList& names) {
  QByteArray message;
  for (const QString& name : names) {
    if (name.isEmpty()) continue;
    message += name.toUtf8();
    message += '\0';
  }
  message += '\0';
  return message;
}

qsizetype MessageEnd(const QByteArray& buffer) {
  if (buffer.startsWith('\0')) return 1;
  const qsizetype at = buffer.indexOf(QByteArrayView("\0\0", 2));
  return at < 0 ? -1 : at + 2;
}

std::optional<QStringList> MessageDecode(const QByteArray& message) {
  if (message.size() > kMessageLimit || MessageEnd(message) != message.size()) return std::nullopt;
  QStringList names;
  qsizetype start = 0;
  while (start < message.size() - 1) {
    const qsizetype end = message.indexOf('\0', start);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = utf8(QByteArrayView(message).sliced(start, end - start));
    if (utf8.hasError() || QDir::isRelativePath(name) || names.size() == kNameLimit)
      return std::nullopt;
    names << name;
    start = end + 1;
  }
  if (names.isEmpty()) return std::nullopt;
  return names;
}

QString SocketPath(const QString& lockStem) { return lockStem + QStringLiteral(".sock"); }

}  // namespace qrv::handover
