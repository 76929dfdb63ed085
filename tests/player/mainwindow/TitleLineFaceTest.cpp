// The title line on the real face while a play list of two tagged MP3 files is played, skipped
// and stopped with the face's buttons: it always shows the texts of the current entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "player/Kidou.h"
#include "player/PlayerContext.h"
#include "player/mainwindow/QRVMain.h"
#include "support/MouseSend.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/TimerFire.h"
#include "support/id3/Id3v1Bytes.h"

namespace qrv::test {
namespace {

QByteArray Staged(const QString& name) {
  QFile file(QStringLiteral(QRV_STAGE_DIR "/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A few seconds of MP3 with an ID3v1 tag whose title is `title`.
QByteArray TaggedMp3(const QByteArray& title) {
  QFile file(QStringLiteral(QRV_TEST_DATA "/mp3/vbr_plain.mp3"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll() + id3v1::Record({.title = title});
}

TEST(TitleLineOnTheFace, ShowsOnlyTheCurrentEntrysTexts) {
  TempHome home;
  ScriptedMessages messages;
  for (const char* name : {"libvbmp3.so", "libqrvd.so", "qrvp152.dat"})
    home.write(QString::fromLatin1(name), Staged(QString::fromLatin1(name)));
  home.write(QStringLiteral("QRVPlay.ini"), "[QRVMAIN]\r\nMIDIxx=1\r\nMP3KASI=0\r\n");
  const QString t1 = home.write(QStringLiteral("t1.mp3"), TaggedMp3("Title One"));
  const QString t2 = home.write(QStringLiteral("t2.mp3"), TaggedMp3("Title Two"));
  const QString list = home.write(QStringLiteral("two.qrv"), "t1.mp3\r\nt2.mp3\r\n");

  player::PlayerContext context;
  ASSERT_TRUE(player::Kidou::Main(context, {list}));
  player::QRVMain& window = *context.mainWindow;
  const display::FaceBoxes& c = window.Controls();
  struct Step {
    QWidget* button;
    const char* what;
    QString title;  // the title text of the next tick
  };
  const QString one = QStringLiteral("1.[") + t1 + QStringLiteral("]");
  const QString two = QStringLiteral("2.[") + t2 + QStringLiteral("]");
  for (const Step& step : {
           Step{nullptr, "auto play", one + QStringLiteral(" Title One  ")},
           Step{c[player::Control::skipf], "next", two + QStringLiteral(" Title Two  ")},
           Step{c[player::Control::stopb], "first stop", two + QStringLiteral(" Title Two  ")},
           Step{c[player::Control::stopb], "second stop", one + QStringLiteral("   ")},
           Step{c[player::Control::skipf], "next while stopped", two + QStringLiteral("   ")},
           Step{c[player::Control::playb], "play", two + QStringLiteral(" Title Two  ")},
       }) {
    if (step.button) Click(step.button);
    TimerFire(window, "MOJI2");
    EXPECT_EQ(context.panel.Tensou().sMOJI.caption.toStdString(), step.title.toStdString())
        << step.what;
  }
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();
  window.close();
}

}  // namespace
}  // namespace qrv::test
