// The text of an ID3v2 text frame (TIT2, TPE1, ...): its encoding byte, then the value(s).
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace qrv::id3 {

// Decodes a text frame's body as the encoding byte declares it:
//   0 ISO-8859-1, read by DecodeId3Latin1 (Id3TextRule.h): Japanese taggers wrote code page 932
//     under this label;
//   1 UTF-16 with a byte-order mark; a value without one keeps the order of the value before it,
//     or, first, little-endian unless its characters read as big-endian ASCII;
//   2 UTF-16 big-endian (a byte-order mark, when present, is honoured);
//   3 UTF-8 (a leading byte-order mark is dropped).
// Terminating NULs are removed. `major` is the tag's version: 4 keeps every NUL-separated value
// and joins them with " / "; 2 and 3 know a single value, so their text ends at its first NUL.
// nullopt for an empty body or an unknown encoding byte.
std::optional<QString> Id3v2DecodeText(QByteArrayView body, int major);

// Joins the values of a version 4 text frame for display.
inline constexpr QStringView kId3v2ValueSeparator = u" / ";

}  // namespace qrv::id3
