// Texts inside XML written in CP932 and declared "SHIFT_JIS": every text written so that the
// file stays well-formed and an XML processor or our line reader gets the text back, and both
// entities and character references read back.
#pragma once

#include <QString>

namespace qrv::text {

// The text as XML content or attribute value:
// - "&", "<", ">", '"' and "'" as entities;
// - a tab, line feed or carriage return as a character reference, so the text stays on its
//   line and keeps them through an XML processor's line-end handling;
// - a blank at either end as a reference, since line readers trim the row;
// - a character that CP932 and Shift_JIS do not both read back as itself as "&#xHHHH;";
// - a character XML 1.0 cannot hold even as a reference (other control characters, U+FFFE,
//   U+FFFF, a lone surrogate such as a raw byte of PathFromNative) as "&#xFFFD;".
QString XmlEscaped(const QString& text);

// True when XmlEscaped keeps every character of the text (none became U+FFFD).
bool XmlHolds(QStringView text);

// The five entities and decimal or hexadecimal references to characters XML can hold turned
// back into text; anything else stays as it is.
QString XmlUnescaped(const QString& text);

}  // namespace qrv::text
