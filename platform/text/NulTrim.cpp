// NUL cut for texts and byte fields.
#include "platform/text/NulTrim.h"

namespace qrv::text {

QString NulTrim(const QString& text) {
  const qsizetype nul = text.indexOf(QChar(u'\0'));
  return nul < 0 ? text : text.left(nul);
}

QByteArray NulTrim(QByteArrayView bytes) {
  const qsizetype nul = bytes.indexOf('\0');
  return (nul < 0 ? bytes : bytes.first(nul)).toByteArray();
}

}  // namespace qrv::text
