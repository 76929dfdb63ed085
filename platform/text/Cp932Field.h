// Texts for fixed-width 8-bit fields in code page 932 (library records, tags).
#pragma once

#include <QByteArray>
#include <QStringView>

namespace qrv::text {

// Encodes to CP932 for a field of at most `width` bytes. A character CP932 lacks becomes its
// base letters when it has them ("é" as "e", "ﬁ" as "fi"), else "?", so the rest of the text is
// kept whole. The bytes end on a whole character: a double-byte character that would cross
// `width` is left out.
QByteArray ToCp932Field(QStringView text, qsizetype width);

}  // namespace qrv::text
