// The one reader for text that comes from outside without a declared encoding: lyrics files,
// CUE sheets, play lists, tool lists and tag fields.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace qrv::text {

// How the bytes of such a text were read.
enum class OutsideEncoding { Ascii, Utf8, Utf16Le, Utf16Be, Cp932, EucJp, Latin1 };

// The encoding the bytes are read in, tried in this order:
//   1. a byte-order mark (UTF-8, UTF-16 little- or big-endian);
//   2. NUL bytes, which no 8-bit text holds: UTF-16 in the byte order whose high bytes are zero
//      more often (a UTF-16 text without a mark is known by its ASCII characters and line ends);
//   3. only ASCII bytes; then strict UTF-8;
//   4. valid CP932 holding a double-byte character that starts with 0x81-0x9F: all kana and
//      Japanese punctuation do, EUC-JP and Latin-1 never. Most Japanese files end here, without
//      loading the detector;
//   5. the detector's guess when it is Shift_JIS/CP932, EUC-JP or UTF-16 and the bytes are valid
//      there;
//   6. for short texts the detector cannot judge, in this order: valid EUC-JP holding kana;
//      valid CP932 holding two half-width katakana in a row; valid EUC-JP holding kanji (EUC-JP
//      kana look like half-width katakana in CP932, and those like kanji in EUC-JP);
//   7. Latin-1 when the detector guessed a European single-byte charset;
//   8. CP932 otherwise.
// A CP932 text cut inside its last character still counts as valid CP932.
OutsideEncoding DetectOutsideEncoding(QByteArrayView bytes);

// The Japanese encoding the bytes plainly hold by steps 4 to 6 (CP932 or EUC-JP), or UTF-8 when
// they are valid UTF-8 with some non-ASCII character; nullopt otherwise. For texts labelled
// Latin-1, which keep that label when nothing speaks against it.
std::optional<OutsideEncoding> MislabelledEncoding(QByteArrayView bytes);

// Decodes such a text by DetectOutsideEncoding; a byte-order mark is dropped and a byte that is
// invalid in the chosen encoding becomes U+FFFD.
QString DecodeUndeclared(QByteArrayView bytes);

// Decodes the bytes in `encoding` (a byte-order mark of it is dropped).
QString DecodeAs(QByteArrayView bytes, OutsideEncoding encoding);

}  // namespace qrv::text
