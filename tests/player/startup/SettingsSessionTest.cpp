// The settings file a typical session leaves behind, byte for byte: menu toggles, the open
// dialogs, a skin chosen by a drop, a volume change, the options window stored on closing and
// the player closed. The order of the keys and the moment each is written show in the bytes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>

#include "platform/text/CodePage.h"
#include "player/control/FileDialogs.h"
#include "player/control/PlayerVolume.h"
#include "support/player/RealPlayer.h"

namespace qrv::test {
namespace {

const QString kBefore = QStringLiteral(
    "; my own notes\r\n"
    "[QRVMAIN]\r\nMIDIxx=0\r\nMP3KASI=0\r\nSPECTRAM=12\r\nJSPD=100\r\n"
    "[Mine]\r\nKeep=this line\r\n"
    "[Font]\r\nName=IPAPGothic\r\n");

// The text a session writes, with the build stamps and the test's own folder put as names.
const char* const kAfter[] = {
    "; my own notes",
    "[QRVMAIN]",
    "MIDIxx=0",
    "MP3KASI=0",
    "SPECTRAM=29",
    "JSPD=100",
    "MIDIRUP=1",
    "MIDISKIP=1",
    "NOTMCI=True",
    "MP3x3=1",
    "MP3x4=1",
    "MP3x1=1",
    "MPSEEK=1",
    "CGTEMAE=1",
    "CGLAST=0",
    "MP3LIMIT=0",
    "CGxx=1",
    "MIDIPRO=0",
    "MP3RUP=0",
    "MP3x2=0",
    "WAVERUP=0",
    "PRORUP=0",
    "PRORUN=0",
    "PROINT=0",
    "CGSEEK=1",
    "CGBITBLT=0",
    "CGSKRL=0",
    "CGGAMEN=0",
    "CGKOTEI=0",
    "SP_SPEC=32",
    "CD-ROM=",
    "PROBAC=0",
    "ALLWMA=0",
    "SPDLOW=0",
    "WAVEWMA=0",
    "LISTKASI=0",
    "JMODE=1",
    "MOJIGR=0",
    "AVIANARAI=0",
    "NOTIFY=0",
    "ID3V1FIRST=0",
    "REPLAYGAIN=0",
    "SSTP_PORT=12345",
    "SSTP_SET=1",
    "ID3CP932=0",
    "VOLUME=40",
    "[Mine]",
    "Keep=this line",
    "[Font]",
    "Name=IPAPGothic",
    "Bool=False",
    "[Open]",
    "Folder=<home>/music",
    "ListFolder=<home>/lists",
    "[Skin]",
    "File=<home>/skins/夕焼け.qrk",
    "[QRVSYSTEM]",
    "QRVVER=RUREzavazLiteVer1.64",
    "QRVBUILD=<toolkit>",
    "QRVBUILDSP=<compiler>",
    "[Color]",
    "HAL1=0",
    "HAL2=0",
    "LCOLOR=16757940",
    "RCOLOR=16757940",
    "JColor=16711680",
    "KColor=16777215",
    "[Dir]",
    "Drive=",
    "Dir=",
    "[KeyCode]",
    "KST=0",
    "OPEN=0",
    "[Desktop]",
    "Wayland=0",
    "Scale=0",
    "Double=0",
    "[VGA]",
    "VGA=<width>",
    "Left=<left>",
    "Top=<top>",
    "[Screens]",
    "<layout>=<place>",
};

// The file's bytes with what differs between machines and runs put as names (read as Latin-1,
// so every other byte comes back unchanged).
QByteArray Normalised(QByteArray bytes, const QString& home) {
  bytes.replace(home.toUtf8(), "<home>/");
  QString text = QString::fromLatin1(bytes);
  for (const auto& [key, name] : {std::pair{"QRVBUILD", "<toolkit>"},
                                  {"QRVBUILDSP", "<compiler>"},
                                  {"VGA", "<width>"},
                                  {"Left", "<left>"},
                                  {"Top", "<top>"}})
    text.replace(QRegularExpression(QStringLiteral("(?m)^(%1=)[^\r\n]*").arg(key)),
                 QStringLiteral("\\1") + name);
  // the main window's place under this run's screen layout
  text.replace(QRegularExpression(QStringLiteral("(?m)^[0-9]+x[0-9]+[^=\r\n]*=[^\r\n]*")),
               QStringLiteral("<layout>=<place>"));
  return text.toLatin1();
}

// The shown window that holds the SSTP port box.
QWidget* OptionsWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->findChild<QLineEdit*>(QStringLiteral("txtPort"))) return w;
  return nullptr;
}

TEST(SettingsSession, ATypicalSessionWritesTheSameBytes) {
  RealPlayer p(kBefore);
  const QString home = p.home.path();  // ends in '/'
  p.Click("mmu_Rup");
  p.Click("mmu_Seek5");
  p.Click("mmu_NotMci");
  p.Click("mmu_Mp3Ret_2");
  p.Click("mmu_Mp3chn_mo");
  p.Click("mmu_Mp3BSeek");
  p.Click("mmu_EctTop");
  p.Click("mmu_EctLast");
  p.Click("mmu_Mp3Speed");
  p.context->settings.AnalyzerKindWrite(29);
  p.dialogs.answers = {home + QStringLiteral("music/gone.mp3")};
  p.Click("mmu_Open");
  p.dialogs.answer = home + QStringLiteral("lists/a.qrv");
  player::FileDialogAsk(p.context->control.Dialogs(), false, 2, nullptr);
  p.messages.Answer(forms::MsgAnswer::Yes);
  p.context->control.DropOpen({home + QStringLiteral("skins/夕焼け.qrk")});
  p.context->volume->Set(40);

  p.Click("mmu_ColorEdit");
  QWidget* options = OptionsWindow();
  ASSERT_NE(nullptr, options);
  options->findChild<QLineEdit*>(QStringLiteral("txtPort"))->setText(QStringLiteral("12345"));
  options->findChild<QCheckBox*>(QStringLiteral("chk_SSTP"))->setChecked(true);
  options->close();
  p.Stop();

  QString expected;
  for (const char* line : kAfter) expected += QString::fromUtf8(line) + QStringLiteral("\r\n");
  EXPECT_EQ(text::ToCp932(expected).value_or("(not CP932)").toStdString(),
            Normalised(p.home.read(QStringLiteral("QRVPlay.ini")), home).toStdString());

  // a start and a close leave the file as it was
  const QByteArray once = p.home.read(QStringLiteral("QRVPlay.ini"));
  p.Start();
  p.Stop();
  EXPECT_EQ(once, p.home.read(QStringLiteral("QRVPlay.ini")));
}

}  // namespace
}  // namespace qrv::test
