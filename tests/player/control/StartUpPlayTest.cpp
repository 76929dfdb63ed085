// The whole player: start-up opens a play list given on the command line and, with auto play on,
// the main window's controller plays it through on the real engines; start-up without the
// helper library, names holding a double quote, and a start from another folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "player/Kidou.h"
#include "player/PlayerContext.h"
#include "player/display/TENSOU.h"
#include "player/mainwindow/QRVMain.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/media/MediaFixtures.h"

namespace qrv::test {
namespace {

// Copies a staged file (libraries, badge file) into the program folder.
void Stage(const TempHome& home, const QString& name) {
  QFile source(QStringLiteral(QRV_STAGE_DIR "/") + name);
  ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name.toStdString();
  home.write(name, source.readAll());
}

// Copies a folder of the assets' program folder (recursively) into the program folder.
void StageAssets(const TempHome& home, const QString& folder) {
  const QString from = QStringLiteral(QRV_TEST_DATA "/../../assets/stage/") + folder;
  QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString source = files.next();
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << source.toStdString();
    home.write(folder + QDir(from).relativeFilePath(source).prepend(u'/'), file.readAll());
  }
}

QByteArray Mp3Bytes() {
  QFile file(QStringLiteral(QRV_TEST_DATA "/mp3/tone_tags.mp3"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the status tick, faster than the window's one-second timer, until `done` or 4 s.
template <typename Done>
bool TickUntil(player::PlayerContext& context, Done done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 4000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(100);
    context.control.StatusTick();
  }
  return done();
}

TEST(StartUpPlay, WithoutTheHelperLibraryStartUpSaysSoAndAWavePlays) {
  TempHome home;
  ScriptedMessages messages;
  for (const char* name : {"libvbmp3.so", "qrvp152.dat"}) Stage(home, QString::fromLatin1(name));
  home.write(QStringLiteral("QRVPlay.ini"), "[QRVMAIN]\r\nMIDIxx=1\r\n");
  mci::test::WaveSpec chime;
  chime.seconds = 3.0;  // a busy machine has two seconds to see the position pass 1 s
  const QString wave = home.write(QStringLiteral("chime.wav"), mci::test::MakeWave(chime));

  player::PlayerContext context;
  ASSERT_TRUE(player::Kidou::Main(context, {wave}));
  EXPECT_EQ(messages.texts, QStringList{QStringLiteral("DLLの読み込みに失敗しました。")});
  EXPECT_FALSE(context.startup.engineInitialised);
  EXPECT_FALSE(context.helperLibrary.Loaded());
  EXPECT_EQ(context.playback.playState, 1);
  EXPECT_TRUE(TickUntil(context, [&] { return context.playback.trackPosition >= 1; }));
  context.mainWindow->close();
}

TEST(StartUpPlay, ANameHoldingADoubleQuotePlaysFromTheCommandLineAndFromAList) {
  const struct {
    const char* name;
    bool listed;  // named by a list file given on the command line
  } cases[] = {{"a\"b.mp3", false}, {"a\"b.mp3", true}, {"c \"d\".wav", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << (c.listed ? " in a list" : ""));
    TempHome home;
    ScriptedMessages messages;
    for (const char* name : {"libvbmp3.so", "libqrvd.so", "qrvp152.dat"})
      Stage(home, QString::fromLatin1(name));
    home.write(QStringLiteral("QRVPlay.ini"), "[QRVMAIN]\r\nMIDIxx=1\r\n");
    const QString name = QString::fromUtf8(c.name);
    const QString file =
        home.write(name, name.endsWith(u'3') ? Mp3Bytes() : mci::test::MakeWave({}));
    const QString arg =
        c.listed ? home.write(QStringLiteral("q.qrv"), name.toUtf8() + "\r\n") : file;

    player::PlayerContext context;
    ASSERT_TRUE(player::Kidou::Main(context, {arg}));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();
    EXPECT_EQ(context.fileList.FileGet(context.playback.playMode, 1), file);
    EXPECT_EQ(context.playback.playState, 1);
    EXPECT_GT(context.playback.trackLength, 0);
    context.mainWindow->close();
  }
}

TEST(StartUpPlay, FromAnotherFolderThePictureButtonsShowAndRelativeNamesOpen) {
  TempHome home;
  ScriptedMessages messages;
  for (const char* name : {"libvbmp3.so", "libqrvd.so", "qrvp152.dat"})
    Stage(home, QString::fromLatin1(name));
  StageAssets(home, QStringLiteral("skins/yuuyake"));
  const QString skin = home.file(QStringLiteral("skins/yuuyake/yuuyake-images.qrk"));
  home.write(QStringLiteral("QRVPlay.ini"),
             QStringLiteral("[QRVMAIN]\r\nMIDIxx=1\r\nCGxx=1\r\n[Skin]\r\nFile=%1\r\n")
                 .arg(skin)
                 .toUtf8());
  QTemporaryDir elsewhere;
  QFile tune(elsewhere.filePath(QStringLiteral("tune.wav")));
  ASSERT_TRUE(tune.open(QIODevice::WriteOnly));
  tune.write(mci::test::MakeWave({}));
  tune.close();
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));

  player::PlayerContext context;
  ASSERT_TRUE(player::Kidou::Main(context, {QStringLiteral("tune.wav")}));
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();
  EXPECT_EQ(QDir::currentPath() + u'/', home.path());
  EXPECT_EQ(context.skin.skinMode, 2);
  const QImage play(home.file(QStringLiteral("skins/yuuyake/buttons/play_in.png")));
  ASSERT_FALSE(play.isNull());
  EXPECT_EQ(context.panel.Tensou().CTB[0].Image().size(), play.size());
  EXPECT_FALSE(context.panel.Tensou().CTBB[9].Image().isNull());
  EXPECT_EQ(context.fileList.FileGet(0, 0), tune.fileName());
  EXPECT_EQ(context.playback.playState, 1);
  context.mainWindow->close();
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
  spec.seconds = 3.0;  // still playing when a busy machine gets round to looking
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
