// ID3 texts whose encoding is not to be trusted: ID3v1 fields and ID3v2 texts labelled Latin-1
// read as what their writer meant, or always as code page 932 when the program asks so.
#include <gtest/gtest.h>

#include "platform/id3/Id3TextRule.h"
#include "platform/id3/Id3v1.h"
#include "platform/id3/Id3v2Text.h"
#include "platform/text/CodePage.h"
#include "platform/text/NulTrim.h"
#include "support/id3/Id3v1Bytes.h"
#include "support/text/Iconv.h"

namespace qrv::id3 {
namespace {

// Sets the process's rule for one scope.
class RuleScope {
 public:
  explicit RuleScope(Id3TextRule rule) { SetId3TextRule(rule); }
  ~RuleScope() { SetId3TextRule(Id3TextRule::Detect); }
  RuleScope(const RuleScope&) = delete;
  RuleScope& operator=(const RuleScope&) = delete;
};

QString V1Title(const QByteArray& field) {
  return text::NulTrim(Id3v1Parse(test::id3v1::Record({.title = field}))->title);
}

QString V2Latin1(const QByteArray& bytes) {
  return Id3v2DecodeText('\0' + bytes, 3).value_or(QStringLiteral("(none)"));
}

TEST(Id3TextRule, MislabelledFieldsShowAsJapanese) {
  const struct {
    const char* name;
    QByteArray bytes;
    QString v1;  // as an ID3v1 field
    QString v2;  // as an ID3v2 text labelled Latin-1
  } cases[] = {
      {"CP932", *text::ToCp932(u"春の歌"), "春の歌", "春の歌"},
      {"CP932, kanji only", *text::ToCp932(u"東京事変"), "東京事変", "東京事変"},
      {"CP932 half-width kana", *text::ToCp932(u"ｶﾗｵｹ ﾒﾄﾞﾚｰ"), "ｶﾗｵｹ ﾒﾄﾞﾚｰ", "ｶﾗｵｹ ﾒﾄﾞﾚｰ"},
      {"EUC-JP", test::Iconv("EUC-JP", "さくら"), "さくら", "さくら"},
      {"UTF-8", QStringLiteral("夏の歌").toUtf8(), "夏の歌", "夏の歌"},
      {"Latin-1",
       QByteArray("Ren\xE9"
                  "e Fleming"),
       "Renée Fleming", "Renée Fleming"},
      {"Latin-1 pairing as CP932", QByteArray("Pok\xE9mon"), "Pokémon", "Pokémon"},
      {"ASCII", QByteArray("Plain Title"), "Plain Title", "Plain Title"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.v1, V1Title(c.bytes));
    EXPECT_EQ(c.v2, V2Latin1(c.bytes));
  }
}

TEST(Id3TextRule, TheCp932RuleReadsEveryFieldAsCp932) {
  const RuleScope cp932(Id3TextRule::Cp932);
  for (const QByteArray& bytes : {*text::ToCp932(u"春の歌"), test::Iconv("EUC-JP", "さくら"),
                                  QStringLiteral("夏の歌").toUtf8(),
                                  QByteArray("Ren\xE9"
                                             "e Fleming")}) {
    SCOPED_TRACE(bytes.toHex(' ').toStdString());
    EXPECT_EQ(text::FromCp932Cut(bytes), V1Title(bytes));  // a lead byte alone at the end goes
    EXPECT_EQ(text::FromCp932(bytes), V2Latin1(bytes));
  }
}

TEST(Id3TextRule, AFieldCutInsideItsLastCharacterLosesOnlyThatHalf) {
  for (const Id3TextRule rule : {Id3TextRule::Detect, Id3TextRule::Cp932}) {
    const RuleScope scope(rule);
    // 15 kana fill 30 bytes; with one ASCII letter in front the last kana loses its second byte
    const QByteArray field = ("x" + *text::ToCp932(QString(15, u'の'))).left(30);
    EXPECT_EQ(QStringLiteral("x") + QString(14, u'の'), V1Title(field));
  }
}

}  // namespace
}  // namespace qrv::id3
