// Tests of the conversion into fixed code page 932 fields: characters it lacks get a stand-in
// and never cut the rest, and the field ends on a whole character.
#include <gtest/gtest.h>

#include "platform/text/CodePage.h"
#include "platform/text/Cp932Field.h"

namespace qrv::text {
namespace {

TEST(Cp932Field, CharactersCp932LacksGetAStandInAndKeepTheRest) {
  const struct {
    const char* name;
    QString text;
    QString shown;  // the field read back as CP932
  } cases[] = {
      {"Japanese", "夏の歌", "夏の歌"},
      {"accented letters", "V2 Title é", "V2 Title e"},
      {"accent between Japanese", "夏é歌Ünd", "夏e歌Und"},
      {"ligature", "ﬁne", "fine"},
      {"no base letter", "Ærø end", "?r? end"},
      {"Hangul", "한국 end", "?? end"},
      {"outside the BMP is one character", "a😀b", "a?b"},
      {"circled digit of CP932", "①②", "①②"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FromCp932(ToCp932Field(c.text, 127)).toStdString(), c.shown.toStdString());
  }
}

TEST(Cp932Field, TheFieldEndsOnAWholeCharacter) {
  const QString kana(100, QChar(u'あ'));  // 200 bytes
  EXPECT_EQ(ToCp932Field(kana, 127).size(), 126);
  EXPECT_EQ(ToCp932Field(QStringLiteral("a") + kana, 127).size(), 127);
  EXPECT_EQ(ToCp932Field(QStringLiteral("é") + kana, 127),
            QByteArray("e") + *ToCp932(kana.first(63)));
  EXPECT_EQ(ToCp932Field(QString(300, QChar(u'é')), 127), QByteArray(127, 'e'));
  EXPECT_EQ(ToCp932Field(u"", 127), QByteArray());
}

}  // namespace
}  // namespace qrv::text
