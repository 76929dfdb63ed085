// Texts inside XML written in CP932: special characters escaped, characters CP932 cannot hold
// written as character references, and both read back.
#pragma once

#include <QString>

namespace qrv::text {

// "&", "<", ">", '"' and "'" as entities; a character CP932 cannot hold as "&#xHHHH;".
QString XmlEscaped(const QString& text);

// The five entities and decimal or hexadecimal character references turned back into text;
// anything else stays as it is.
QString XmlUnescaped(const QString& text);

}  // namespace qrv::text
