// File names between their bytes and text: every byte string comes back exactly, valid UTF-8
// reads as usual, and only invalid sequences are kept as raw bytes.
#include <gtest/gtest.h>

#include "platform/text/NativePath.h"

using namespace qrv::text;

TEST(NativePath, EveryNameComesBackAsItsBytes) {
  struct Case {
    const char* what;
    QByteArray bytes;
    bool valid;  // valid UTF-8: the text is the usual decoding
  } cases[] = {
      {"ASCII with controls", "/m/a\x01\tb\nc.mp3", true},
      {"Japanese and a character beyond the BMP", "/m/\xE6\x9B\xB2\xF0\x9F\x8E\xB5.mp3", true},
      {"byte-order mark and U+FFFE", "/m/\xEF\xBB\xBF\xEF\xBF\xBE.mp3", true},
      {"Latin-1 bytes", "/m/caf\xE9 \xFF.mp3", false},
      {"CP932 bytes", "/m/\x8B\xC8.mp3", false},
      {"an overlong slash", "/m/\xC0\xAF.mp3", false},
      {"an encoded surrogate", "/m/\xED\xA0\x80.mp3", false},
      {"beyond U+10FFFF", "/m/\xF4\x90\x80\x80.mp3", false},
      {"a sequence cut short at the end", "/m/a\xE6\x9B", false},
      {"a lead byte before ASCII", "/m/\xE6x.mp3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString text = PathFromNative(c.bytes);
    EXPECT_EQ(c.bytes, NativePath(text));
    EXPECT_EQ(c.valid, QString::fromUtf8(c.bytes) == text);
  }
  // a raw byte next to a character beyond the BMP stays a byte
  const QByteArray mixed("\xF0\x9F\x8E\xB5\xFF\xF0\x9F\x8E\xB5");
  EXPECT_EQ(mixed, NativePath(PathFromNative(mixed)));
  // a lone surrogate no file name produced is written as U+FFFD
  EXPECT_EQ(QByteArray("a\xEF\xBF\xBD"), NativePath(QStringLiteral("a") + QChar(0xD800)));
}
