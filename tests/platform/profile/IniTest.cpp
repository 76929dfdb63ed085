#include <gtest/gtest.h>

#include "platform/profile/IniDocument.h"
#include "platform/profile/QRVINIREJ.h"
#include "platform/text/CodePage.h"
#include "support/TempDir.h"

using namespace qrv::profile;

namespace {

const QByteArray kSample =
    "[QRVMAIN]\r\n"
    "MIDIRUP = 1 \r\n"
    "midirup=2\r\n"
    "Num1=12abc\r\n"
    "Num2=-1\r\n"
    "Num3=abc\r\n"
    "Num4=\r\n"
    "Hex=0x10\r\n"
    "Quoted=\"  spaced  \"\r\n"
    "; comment=9\r\n"
    "[qrvmain]\r\n"
    "Late=7\r\n"
    "[Font]\n"
    "Name=ＭＳ Ｐゴシック\n";

}  // namespace

TEST(Ini, ReadRulesTable) {
  qrv::test::TempHome home;
  home.write(QStringLiteral("QRVPlay.ini"), *qrv::text::ToCp932(QString::fromUtf8(kSample)));
  struct Case {
    const char* section;
    const char* key;
    int def;
    int expected;
  } ints[] = {
      {"QRVMAIN", "MIDIRUP", 5, 1},    // first occurrence wins, blanks trimmed
      {"qrvmain", "midiRUP", 5, 1},    // case of section and key ignored
      {"QRVMAIN", "Num1", 5, 12},      // leading digits
      {"QRVMAIN", "Num2", 5, -1},
      {"QRVMAIN", "Num3", 5, 0},       // not a number reads 0
      {"QRVMAIN", "Num4", 5, 5},       // empty value gives the default
      {"QRVMAIN", "Hex", 5, 16},
      {"QRVMAIN", "Late", 5, 5},       // only the first section of that name is read
      {"QRVMAIN", "comment", 5, 5},
      {"Missing", "MIDIRUP", 5, 5},
  };
  for (const Case& c : ints) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(c.expected, IniIntRead(QString::fromUtf8(c.section), QString::fromUtf8(c.key), c.def));
  }
  EXPECT_EQ(QStringLiteral("  spaced  "), IniTextRead("QRVMAIN", "Quoted", "d"));
  EXPECT_EQ(QStringLiteral("ＭＳ Ｐゴシック"), IniTextRead("font", "NAME", "d"));
  EXPECT_EQ(QStringLiteral("d"), IniTextRead("Font", "Bool", "d"));
}

TEST(Ini, MissingFileGivesDefaultsAndUtf8FilesRead) {
  qrv::test::TempHome home;
  EXPECT_EQ(3, IniIntRead("A", "B", 3));
  EXPECT_EQ(QStringLiteral("x"), IniTextRead("A", "B", "x"));
  home.write("u.ini", QByteArray("\xEF\xBB\xBF[S]\nK=한국\n"));
  EXPECT_EQ(QStringLiteral("한국"), IniTextRead("S", "K", "", home.file("u.ini")));
}

TEST(Ini, TextIsCutAt127Characters) {
  qrv::test::TempHome home;
  const QString longValue(300, u'x');
  ASSERT_TRUE(IniWrite("S", "K", longValue));
  EXPECT_EQ(127, IniTextRead("S", "K", "").size());
}

TEST(Ini, WriteKeepsEveryOtherLineAndKeyCase) {
  qrv::test::TempHome home;
  home.write("QRVPlay.ini", "; top comment\n[VGA]\nvga=1\n\n[Other]\nX = 1\n");
  ASSERT_TRUE(IniWrite("VGA", "VGA", "1280"));
  ASSERT_TRUE(IniWrite("VGA", "Left", "10"));
  ASSERT_TRUE(IniWrite("New", "Key", "v"));
  EXPECT_EQ(QByteArray("; top comment\r\n[VGA]\r\nvga=1280\r\nLeft=10\r\n\r\n[Other]\r\nX = 1\r\n"
                       "[New]\r\nKey=v\r\n"),
            home.read("QRVPlay.ini"));
  EXPECT_EQ(1280, IniIntRead("vga", "VGA", 0));
}

TEST(Ini, WriteChoosesCp932OrUtf8Bom) {
  qrv::test::TempHome home;
  ASSERT_TRUE(IniWrite("Skin", "File", QStringLiteral("/スキン/a.qrk")));
  EXPECT_EQ(*qrv::text::ToCp932(QStringLiteral("[Skin]\r\nFile=/スキン/a.qrk\r\n")),
            home.read("QRVPlay.ini"));
  ASSERT_TRUE(IniWrite("Skin", "File", QStringLiteral("/스킨/a.qrk")));
  EXPECT_TRUE(qrv::text::HasUtf8Bom(home.read("QRVPlay.ini")));
  EXPECT_EQ(QStringLiteral("/스킨/a.qrk"), IniTextRead("Skin", "File", ""));
}

TEST(Ini, FailedWriteLeavesTheFileAndReportsFalse) {
  qrv::test::TempHome home;
  EXPECT_FALSE(IniWrite("S", "K", "v", home.file("no/such/folder/x.ini")));
}

TEST(Ini, ProfileIntWrapsLikeThePlatform) {
  EXPECT_EQ(-2147483647 - 1, ProfileInt(u"2147483648"));
  EXPECT_EQ(40000, ProfileInt(u"40000"));
  EXPECT_EQ(7, ProfileInt(u"+7"));
}
