// Text in XML written in CP932 and declared "SHIFT_JIS": each kind of character written so the
// file stays well-formed for any XML processor, and read back.
#include <gtest/gtest.h>

#include "platform/text/XmlText.h"

using namespace qrv::text;

TEST(XmlText, EveryCharacterIsWrittenWellFormedAndReadBack) {
  struct Case {
    QString text;
    QString written;
    bool held;  // XmlEscaped keeps every character
  } cases[] = {
      {"/m/plain.mp3", "/m/plain.mp3", true},
      {"/m/A&B<\"'>.mp3", "/m/A&amp;B&lt;&quot;&apos;&gt;.mp3", true},
      {"/m/a\tb\nc\rd.mp3", "/m/a&#x9;b&#xA;c&#xD;d.mp3", true},
      {" /m/x.mp3 ", "&#x20;/m/x.mp3&#x20;", true},
      {"/m/\\~.mp3", "/m/\\~.mp3", true},  // ASCII stays, whatever Shift_JIS makes of it
      {QStringLiteral("/曲/さくら.mp3"), QStringLiteral("/曲/さくら.mp3"), true},
      {QStringLiteral("/曲/①～¥‾.mp3"), QStringLiteral("/曲/&#x2460;&#xFF5E;&#xA5;&#x203E;.mp3"),
       true},
      {QStringLiteral("\u3000曲\uFEFF"), QStringLiteral("&#x3000;曲&#xFEFF;"), true},
      {QStringLiteral("/m/한🎵.mp3"), QStringLiteral("/m/&#xD55C;&#x1F3B5;.mp3"), true},
      {QStringLiteral("/m/a\u0001b\uFFFE\uFFFF.mp3"), "/m/a&#xFFFD;b&#xFFFD;&#xFFFD;.mp3", false},
      {QStringLiteral("/m/") + QChar(0xDCFF) + QStringLiteral(".mp3"), "/m/&#xFFFD;.mp3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(c.written, XmlEscaped(c.text));
    EXPECT_EQ(c.held, XmlHolds(c.text));
    if (c.held) {
      EXPECT_EQ(c.text, XmlUnescaped(XmlEscaped(c.text)));
    }
  }
}

TEST(XmlText, ReferencesToWhatXmlCannotHoldStayText) {
  EXPECT_EQ(QStringLiteral("&#xDCFF;&#0;&#x1;&#xFFFE;"),
            XmlUnescaped(QStringLiteral("&#xDCFF;&#0;&#x1;&#xFFFE;")));
  EXPECT_EQ(QStringLiteral("A\tB&unknown;"), XmlUnescaped(QStringLiteral("&#65;&#x9;B&unknown;")));
}
