// Cuts texts coming from libraries and fixed-width fields at their first NUL character.
#pragma once

#include <QByteArray>
#include <QString>

namespace qrv::text {

// The text up to, not including, its first NUL; the whole text when it has none.
QString NulTrim(const QString& text);
QByteArray NulTrim(QByteArrayView bytes);

}  // namespace qrv::text
