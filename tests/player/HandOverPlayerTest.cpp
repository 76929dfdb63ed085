// Files handed to a running player by a second start of the staged program: the running player
// is real (entry routine, main window, controller, engines) in the test's process, the second
// start is a process of its own on the same settings folder and runtime folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>

#include "player/display/ANIMESYON.h"
#include "player/playlist/clsFileCL.h"
#include "support/EventWait.h"
#include "support/TestPaths.h"
#include "support/player/RealPlayer.h"

namespace qrv::test {
namespace {

const QString kAutoPlay = QStringLiteral("[QRVMAIN]\r\nMIDIxx=1\r\nMP3KASI=0\r\n");

// Runs `qrvplay args...` from the running player's settings folder, letting the running player
// take the files meanwhile; true when the second start ended by itself with exit code 0.
bool SecondStart(const RealPlayer& p, const QStringList& args) {
  QProcess second;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QRVPLAY_HOME"), p.home.path());
  second.setProcessEnvironment(env);
  second.setWorkingDirectory(p.home.path());
  second.start(QStringLiteral(QRV_STAGE_DIR "/qrvplay"), args);
  if (!second.waitForStarted()) return false;
  const bool ended = Within(kEventMs, [&] { return second.state() == QProcess::NotRunning; });
  if (!ended) second.kill();
  second.waitForFinished(1000);
  return ended && second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0;
}

QStringList Entries(const RealPlayer& p) {
  QStringList entries;
  const playlist::clsFileCL& list = p.context->fileList;
  for (int n = 1; n <= list.FileCount(); ++n) entries << list.FileGet(1, n);
  return entries;
}

TEST(HandOverPlayer, FilesHandedOverJoinTheListInTheOrderGivenAndTheFaceShowsTheFirst) {
  RealPlayer p(kAutoPlay);
  ASSERT_TRUE(p.context->handOver);
  const QString playing = p.Wave(QStringLiteral("playing.wav"), 30.0);
  p.window().FilesOpen({playing});
  ASSERT_EQ(p.g().playState, 1);
  const QStringList handed{p.Wave(QStringLiteral("c.wav")), p.Wave(QStringLiteral("a.wav")),
                           p.Wave(QStringLiteral("b.wav"))};

  ASSERT_TRUE(
      SecondStart(p, {QStringLiteral("c.wav"), QStringLiteral("a.wav"), QStringLiteral("b.wav")}));
  ASSERT_TRUE(Within(kEventMs, [&] { return p.context->fileList.FileCount() == 3; }));
  EXPECT_EQ(Entries(p), handed);
  // what played has stopped; a group is not started by itself, so the face shows no times
  EXPECT_EQ(p.g().playMode, 1);
  EXPECT_EQ(p.g().entryNumber, 1);
  EXPECT_EQ(p.g().playState, 2);
  EXPECT_EQ(p.g().trackLength, 0);
  EXPECT_FALSE(p.window().TimerEnabled(player::FaceTimer::Tclock));
  // the title ticker may already have put the entry number in front: "1.[name]"
  EXPECT_TRUE(
      p.context->panel.InfoLine(1).endsWith(QLatin1Char('[') + handed[0] + QLatin1Char(']')))
      << p.context->panel.InfoLine(1).toStdString();
  EXPECT_TRUE(p.messages.texts.isEmpty());
}

// The time, total and frame-rate boxes as they look now.
QList<QImage> TimeBoxes(RealPlayer& p) {
  QList<QImage> boxes;
  for (const player::Control box :
       {player::Control::Ptime, player::Control::PAllselect, player::Control::Pselect})
    boxes << p.window().Controls()[box]->Image();
  return boxes;
}

TEST(HandOverPlayer, AHandedOverListPlayedToItsEndLeavesTheTimesAsEmptyAsBefore) {
  RealPlayer p(kAutoPlay);
  p.Wave(QStringLiteral("a.wav"), 1.0);
  p.Wave(QStringLiteral("b.wav"), 1.0);
  ASSERT_TRUE(SecondStart(p, {QStringLiteral("a.wav"), QStringLiteral("b.wav")}));
  ASSERT_TRUE(Within(kEventMs, [&] { return p.context->fileList.FileCount() == 2; }));
  const QList<QImage> empty = TimeBoxes(p);
  p.context->control.PlayStart();
  ASSERT_TRUE(Within(kEventMs, [&] { return TimeBoxes(p) != empty; }));  // the times are shown
  ASSERT_TRUE(Within(kEventMs, [&] { return p.g().playState == 2; }));
  EXPECT_EQ(p.g().entryNumber, 1);
  EXPECT_TRUE(TimeBoxes(p) == empty);
  EXPECT_TRUE(p.context->panel.InfoLine(1).endsWith(QStringLiteral("/a.wav]")));
}

TEST(HandOverPlayer, AFileOfAnUnplayableKindIsToldAndWhatPlaysGoesOn) {
  RealPlayer p(kAutoPlay);
  const QString playing = p.Wave(QStringLiteral("playing.wav"), 30.0);
  p.window().FilesOpen({playing});
  ASSERT_EQ(p.g().playState, 1);
  p.home.write(QStringLiteral("notes.txt"), "words");

  ASSERT_TRUE(SecondStart(p, {QStringLiteral("notes.txt")}));
  ASSERT_TRUE(Within(kEventMs, [&] { return !p.messages.texts.isEmpty(); }));
  EXPECT_EQ(p.messages.texts,
            QStringList{QStringLiteral("次のファイルは再生できない種類のため、開けませんでした。"
                                       "\r\n") +
                        QDir(p.home.path()).filePath(QStringLiteral("notes.txt"))});
  EXPECT_EQ(p.g().playState, 1);
  EXPECT_EQ(p.g().playMode, 0);
  EXPECT_EQ(p.context->control.CurrentFile(), playing);
  EXPECT_TRUE(p.window().TimerEnabled(player::FaceTimer::Tclock));

  // a drop of the same file says the same
  p.messages.texts.clear();
  p.window().FilesOpen({p.home.file(QStringLiteral("notes.txt"))});
  EXPECT_EQ(p.messages.texts.size(), 1);
  EXPECT_EQ(p.g().playState, 1);
}

}  // namespace
}  // namespace qrv::test
