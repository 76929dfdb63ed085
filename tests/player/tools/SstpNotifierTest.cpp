// SSTP notifier: placeholder expansion, settings and templates, and a send over a real socket.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/profile/QRVINIREJ.h"
#include "platform/text/CodePage.h"
#include "player/tools/qrvsstp.h"
#include "player/tools/qrvsttp.h"
#include "support/ScriptedMessages.h"
#include "support/SstpTestServer.h"
#include "support/TempDir.h"

namespace qrv::tools {
namespace {

// Each placeholder is replaced once, from left to right, and the inserted text is not scanned
// again. In "%%MF" the first "%" is followed by "%", so it stays literal, and the second begins
// %MF, giving "%a\%MT.mp3". Matching is case-sensitive: "%mt" stays as written, as do the unknown
// "%MX", a bare "%M" and a lone "%".
TEST(MsgExpand, PlaceholdersAreReplacedOnceLeftToRight) {
  qrvsttp m;
  // m.fiLE fills %MF and m.Tag fills %MT.
  m.fiLE = "a%MT.mp3";  // inserted as plain text: its percent sign is escaped, never expanded
  m.Tag = "Title";
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c :
       {Case{"%MF / %MT", "a\\%MT.mp3 / Title"}, Case{"ends in %MT", "ends in Title"},
        Case{"%MT%MT%MF", "TitleTitlea\\%MT.mp3"}, Case{"%mt %MX %M %", "%mt %MX %M %"},
        Case{"%%MF", "%a\\%MT.mp3"}, Case{"", ""}, Case{"%M", "%M"}}) {
    // Each failure is labelled with its input template.
    EXPECT_EQ(m.MsgExpand(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
  }
}

// Names and titles reach the mascot as text, never as script; the template's tags stay.
TEST(MsgExpand, InsertedTextIsEscapedAndTheTemplateIsNot) {
  struct Case {
    const char* name;
    const char* title;
    const char* out;
  };
  for (const Case& c : {
           // A backslash in a name or title is doubled, so "\!" arrives as "\\!". The template's
           // own "\h" and "\e" stay single. A "%" becomes "\%", and a yen sign gets a backslash in
           // front of it, just as a backslash does.
           Case{"\\![raise,OnX]\\-.mp3", "", "\\h\\\\![raise,OnX]\\\\-.mp3\\e"},
           Case{"100%.mp3", "%username", "\\h100\\%.mp3\\%username\\e"},
           Case{"x\xc2\xa5y.mp3", "\\\\", "\\hx\\\xc2\xa5y.mp3\\\\\\\\\\e"},
           Case{"歌.mp3", "うた", "\\h歌.mp3うた\\e"},
       }) {
    qrvsttp m;
    m.fiLE = QString::fromUtf8(c.name);
    m.Tag = QString::fromUtf8(c.title);
    EXPECT_EQ(m.MsgExpand(QStringLiteral("\\h%MF%MT\\e")), QString::fromUtf8(c.out)) << c.name;
  }
}

// Each test runs in its own temporary home folder. The current folder is saved first and restored
// afterwards, because SstpSend switches the current folder to the home folder.
class Notifier : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = QDir::currentPath();
    // The socket library is placed in the home folder under this name. AbsentOrUnusableLibrary
    // removes it or overwrites it.
    ASSERT_TRUE(QFile::copy(QSOCKET_PATH, home.file("libqsocket.so")));
  }
  void TearDown() override { QDir::setCurrent(previous); }
  // `on` goes to SSTP_SET and `port` to SSTP_PORT, both in the QRVMAIN section.
  void Settings(int on, int port) {
    profile::IniWrite("QRVMAIN", "SSTP_SET", QString::number(on));
    profile::IniWrite("QRVMAIN", "SSTP_PORT", QString::number(port));
  }
  // The templates file is written in CP932, the code page the player reads it in.
  void Messages(const QString& text) { home.write("qrvmsg.ini", *text::ToCp932(text)); }

  test::TempHome home;
  test::ScriptedMessages messages;
  QString previous;
};

// The second argument fills %MF and the third fills %MT. The CR LF inside the title becomes two
// blanks, so it cannot end the Script header early. The whole request is compared byte for byte
// after CP932 encoding.
TEST_F(Notifier, SendsTheExpandedTemplate) {
  test::SstpTestServer server;
  Settings(1, server.port());
  Messages(QStringLiteral("[QRVMSG]\r\nID_MP_1=\\h\\s[0]「%MT」を再生します。(%MF)\\e\r\n"));
  qrvsstp::SstpSend("_MP_1", QStringLiteral("歌.mp3"), "Line\r\nOption: 1");
  server.Finish();
  const QString expected = QStringLiteral(
      "SEND SSTP/1.1\r\nSender: RUREzavazLiteVer1.64SSTP\r\n"
      "Script: \\h\\s[0]「Line  Option: 1」を再生します。(歌.mp3)\\e\r\nCharset: "
      "Shift_JIS\r\n\r\n");
  EXPECT_EQ(QByteArray::fromStdString(server.request()), *text::ToCp932(expected));
  EXPECT_TRUE(messages.texts.isEmpty());
  // Once a send has run, the current folder is the home folder.
  EXPECT_EQ(QDir::currentPath() + "/", home.path());
  // After a successful send, SstpVer reports 1.0.
  EXPECT_FLOAT_EQ(qrvsstp::SstpVer(), 1.0f);
}

TEST_F(Notifier, ANameThatLooksLikeScriptArrivesEscaped) {
  test::SstpTestServer server;
  Settings(1, server.port());
  Messages(QStringLiteral("[QRVMSG]\r\nID_MP_2=\\h\\s[0]%MFを再生します。\\e\r\n"));
  qrvsstp::SstpSend("_MP_2", QStringLiteral("\\![raise,OnX]\\-.mp3"), "");
  server.Finish();
  // Only the inserted name's backslashes are doubled. The template's "\h\s[0]" arrives unchanged.
  EXPECT_NE(server.request().find("\r\nScript: \\h\\s[0]\\\\![raise,OnX]\\\\-.mp3" +
                                  text::ToCp932(QStringLiteral("を再生します。"))->toStdString() +
                                  "\\e\r\n"),
            std::string::npos)
      << server.request();
}

TEST_F(Notifier, LongTemplatesAreCutTo127Characters) {
  test::SstpTestServer server;
  Settings(1, server.port());
  Messages("[QRVMSG]\r\nID_M_1=" + QString(200, u'x') + "\r\n");
  qrvsstp::SstpSend("_M_1", "", "");
  server.Finish();
  // A 200-character template reaches the server cut to its first 127 characters.
  EXPECT_NE(server.request().find("Script: " + std::string(127, 'x') + "\r\n"), std::string::npos);
}

// The server never accepts, so any attempt to connect would remain pending and be seen here.
TEST_F(Notifier, NothingIsSentWhenOffOrWithoutTemplate) {
  test::SstpTestServer server(test::SstpTestServer::Mode::NeverAccept);
  Messages("[QRVMSG]\r\nID_M_1=hello\r\nID_ERR_1=\r\n");
  Settings(0, server.port());
  // The current folder is moved away first, which shows that a send made while SSTP is off still
  // switches to the home folder.
  QDir::setCurrent(QDir::tempPath());
  qrvsstp::SstpSend("_M_1", "", "");
  EXPECT_EQ(QDir::currentPath() + "/", home.path());  // the folder changes all the same
  Settings(1, server.port());
  // An empty template (_ERR_1) and a missing key (_WAV_1) both send nothing.
  qrvsstp::SstpSend("_ERR_1", "", "");
  qrvsstp::SstpSend("_WAV_1", "", "");
  EXPECT_FALSE(server.ConnectionPending());
  EXPECT_TRUE(messages.texts.isEmpty());
}

// Without the library, SstpVer is 0 and no message is shown. With a file that is not a library,
// SstpVer is also 0, and by the end two refusal messages have been shown.
TEST_F(Notifier, AbsentOrUnusableLibrary) {
  QFile::remove(home.file("libqsocket.so"));
  Settings(1, 1);
  Messages("[QRVMSG]\r\nID_M_1=hello\r\n");
  qrvsstp::SstpSend("_M_1", "", "");
  EXPECT_EQ(qrvsstp::SstpVer(), 0.0f);
  EXPECT_TRUE(messages.texts.isEmpty());
  home.write("libqsocket.so", "not a library");
  qrvsstp::SstpSend("_M_1", "", "");
  EXPECT_EQ(qrvsstp::SstpVer(), 0.0f);
  EXPECT_EQ(messages.texts, QStringList({"DLLが対応していません。", "DLLが対応していません。"}));
}

}  // namespace
}  // namespace qrv::tools

namespace qrv::tools {
namespace {

// Every identifier in the shipped file needs a message shorter than 127 characters, the length at
// which templates are cut. The file's decoded text must also convert back into CP932.
TEST(SampleMessages, EveryIdentifierHasAMessage) {
  const QString file = QStringLiteral(QRV_ASSETS_DIR "/qrvmsg.ini");
  QFile raw(file);
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  EXPECT_TRUE(text::ToCp932(text::DecodeFileText(raw.readAll())));  // a CP932 file
  for (const char* id :
       {"_M_1", "_MP_1", "_MP_2", "_MID_1", "_MID_2", "_WAV_1", "_AVI_1", "_ERR_1"}) {
    const QString message =
        profile::IniTextRead("QRVMSG", QStringLiteral("ID") + id, QString(), file);
    EXPECT_FALSE(message.isEmpty()) << id;
    EXPECT_LT(message.size(), 127) << id;
  }
}

}  // namespace
}  // namespace qrv::tools
