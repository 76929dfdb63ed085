// The whole player: start-up opens a play list given on the command line and, with auto play on,
// the main window's controller plays it through on the real engines.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include "MediaFixtures.h"
#include "player/PlayerContext.h"
#include "player/skin/QRVMain.h"
#include "player/startup/Kidou.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace qrv::test {
namespace {

// Copies a staged file (libraries, badge file) into the program folder.
void Stage(const TempHome& home, const QString& name) {
  QFile source(QStringLiteral(QRV_STAGE_DIR "/") + name);
  ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name.toStdString();
  home.write(name, source.readAll());
}

TEST(StartUpPlay, CommandLineListPlaysThroughWithAutoPlay) {
  TempHome home;
  ScriptedMessages messages;
  for (const char* name : {"libvbmp3.so", "libqrvd.so", "qrvp152.dat"})
    Stage(home, QString::fromLatin1(name));
  home.write(QStringLiteral("QRVPlay.ini"), "[QRVMAIN]\r\nMIDIxx=1\r\nMP3KASI=0\r\n");
  mci::test::WaveSpec spec;
  spec.seconds = 0.6;
  home.write(QStringLiteral("list/a.wav"), mci::test::MakeWave(spec));
  home.write(QStringLiteral("list/b.wav"), mci::test::MakeWave(spec));
  const QString list = home.write(QStringLiteral("list/two.qrv"), "a.wav\r\nb.wav\r\n");

  player::PlayerContext context;
  ASSERT_TRUE(player::Kidou::Main(context, {list}));
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();
  EXPECT_EQ(context.playback.playMode, 1);
  EXPECT_EQ(context.playback.entryNumber, 1);
  EXPECT_EQ(context.playback.playState, 1);
  const auto* tclock = context.mainWindow->findChild<QTimer*>(QStringLiteral("TCLOCK"));
  ASSERT_NE(tclock, nullptr);
  EXPECT_TRUE(tclock->isActive());

  // the status tick, driven faster than the window's one-second timer
  QElapsedTimer timer;
  timer.start();
  while (context.playback.entryNumber != 2 && timer.elapsed() < 4000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(100);
    context.control.StatusTick();
  }
  EXPECT_EQ(context.playback.entryNumber, 2);
  EXPECT_EQ(context.playback.playState, 1);
  // the title line may already show it in its play-list form "2.[...]"
  const QString line1 = context.mainWindow->InfoLine(1);
  EXPECT_TRUE(line1.endsWith("[" + home.file(QStringLiteral("list/b.wav")) + "]"))
      << line1.toStdString();

  context.mainWindow->close();  // unload: everything stops, the list is emptied
  EXPECT_EQ(context.fileList.FileCount(), 0);
}

}  // namespace
}  // namespace qrv::test
