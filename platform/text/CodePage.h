// Code page 932 <-> Unicode, and the rule for text files: CP932 unless a text needs UTF-8 with BOM.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace qrv::text {

// Decodes CP932 bytes; bytes that are not valid CP932 become U+FFFD.
QString FromCp932(QByteArrayView bytes);

// Same, for bytes cut by a fixed-width field: a lead byte left without its second byte at the
// end is dropped instead of becoming U+FFFD.
QString FromCp932Cut(QByteArrayView bytes);

// The longest start of CP932 `bytes` that holds only whole characters and at most `width` bytes:
// a double-byte character that would cross `width` is left out whole.
QByteArrayView Cp932Prefix(QByteArrayView bytes, qsizetype width);

// Encodes to CP932; nullopt when some character has no CP932 form.
std::optional<QByteArray> ToCp932(QStringView text);

// Encodes to CP932 where possible, replacing unmappable characters with '?'.
// For fixed 8-bit fields (tags, library records) where the format allows nothing else.
QByteArray ToCp932Lossy(QStringView text);

// Converts CP932 bytes to UTF-8; bytes that are not valid CP932 are copied unchanged, so the
// result keeps them (reading it as UTF-8 finds them invalid, as reading it as CP932 did).
QByteArray Cp932ToUtf8(QByteArrayView bytes);

// How the bytes of a text file we read are encoded.
enum class FileEncoding {
  Cp932,    // CP932, also every file of plain ASCII and every file that is not valid UTF-8
  Utf8,     // valid UTF-8 with some non-ASCII character, no byte-order mark
  Utf8Bom,  // starts with the UTF-8 byte-order mark
};
FileEncoding DetectFileEncoding(QByteArrayView bytes);

// Decodes the bytes of a text file we read: UTF-8 with BOM, valid UTF-8, or CP932.
QString DecodeFileText(QByteArrayView bytes);

// Encodes the whole content of a text file we write: CP932 when every character fits,
// otherwise UTF-8 with a byte-order mark so that nothing is lost.
QByteArray EncodeFileText(QStringView text);

// True when the bytes start with the UTF-8 byte-order mark.
bool HasUtf8Bom(QByteArrayView bytes);

// The UTF-8 byte-order mark.
QByteArrayView Utf8Bom();

// True when the text's CP932 bytes read back as the same text both as CP932 and as strict
// Shift_JIS, which is what an XML processor reads for the declaration "SHIFT_JIS". False for a
// character CP932 lacks or shares a byte with another ("¥" is written as "\"), for its
// extensions (circled numbers, IBM kanji), for the few it maps apart from Shift_JIS ("～", "∥",
// "－", ...) and for "\" and "~", which Shift_JIS reads as "¥" and "‾".
bool ShiftJisHolds(QStringView text);

}  // namespace qrv::text
