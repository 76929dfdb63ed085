// Code page 932 for fixed fields, with a readable stand-in for the characters it lacks.
#include "platform/text/Cp932Field.h"

#include <QList>
#include <QString>

#include "platform/text/CodePage.h"

namespace qrv::text {
namespace {

// A character CP932 lacks: its compatibility decomposition without combining marks, when that
// has a CP932 form; else "?".
QByteArray StandIn(const QString& character) {
  QString base = character.normalized(QString::NormalizationForm_KD);
  base.removeIf([](QChar c) { return c.isMark(); });
  if (!base.isEmpty() && base != character) {
    if (std::optional<QByteArray> bytes = ToCp932(base)) return *bytes;
  }
  return QByteArrayLiteral("?");
}

}  // namespace

QByteArray ToCp932Field(QStringView text, qsizetype width) {
  if (std::optional<QByteArray> whole = ToCp932(text))
    return Cp932Prefix(*whole, width).toByteArray();
  QByteArray out;
  for (const uint ucs4 : text.toUcs4()) {
    if (out.size() > width) break;  // the rest cannot fit
    const char32_t codePoint = ucs4;
    const QString character = QString::fromUcs4(&codePoint, 1);
    const std::optional<QByteArray> bytes = ToCp932(character);
    out += bytes ? *bytes : StandIn(character);
  }
  return Cp932Prefix(out, width).toByteArray();
}

}  // namespace qrv::text
