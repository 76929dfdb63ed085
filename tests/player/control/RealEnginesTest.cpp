// Track sequencing on the real engines (silent dummy audio driver): a list of a WAVE, a MIDI
// and an MP3 file made here, a single file with repeat, and CD mode on a disc image.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <functional>

#include "MediaFixtures.h"
#include "player/control/EngineSet.h"
#include "player/control/FileDialogs.h"
#include "player/control/botan.h"
#include "player/engines/QRVCL128.h"
#include "player/engines/Vbmp3Library.h"
#include "player/playlist/clsFileCL.h"
#include "player/skin/SkinLayout.h"
#include "player/startup/StartupState.h"
#include "player/startup/StrtMO.h"
#include "player/support/RecordingFace.h"
#include "player/windows/mediakm.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace qrv::test {
namespace {

using player::FaceTimer;

constexpr int kTickMs = 100;  // the status tick runs this often here instead of every second

void NoSstp(const QString&, const QString&, const QString&) {}

// Two audio tracks of 12 seconds of silence.
QString WriteLongDisc(const QString& dir) {
  constexpr int kSectorsPerSecond = 75;
  constexpr int kSectorBytes = 2352;
  QFile bin(dir + QStringLiteral("disc.bin"));
  if (!bin.open(QIODevice::WriteOnly)) return {};
  bin.write(QByteArray(2 * 12 * kSectorsPerSecond * kSectorBytes, '\0'));
  const QString cuePath = dir + QStringLiteral("disc.cue");
  QFile cue(cuePath);
  if (!cue.open(QIODevice::WriteOnly)) return {};
  cue.write(
      "FILE \"disc.bin\" BINARY\n"
      "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
      "  TRACK 02 AUDIO\n    INDEX 01 00:12:00\n");
  return cuePath;
}

class RealEnginesTest : public ::testing::Test {
 protected:
  RealEnginesTest() {
    settings.record.wmpPresent = true;
    library.Load(QStringLiteral(QRV_STAGE_DIR "/"));
    library.vbmp3_init();
    control.Connect(face, engines, dialogs);
    control.globals.playState = 2;
  }
  ~RealEnginesTest() override {
    control.PlayStop();
    control.MediaClose();
    engines.CdClose();
    library.vbmp3_free();
  }

  QString Wave(const QString& name, double seconds) {
    mci::test::WaveSpec spec;
    spec.seconds = seconds;
    return home.write(name, mci::test::MakeWave(spec));
  }
  // One note, 0.6 s in all.
  QString Midi(const QString& name) {
    mci::test::MidiBuilder midi(0, 480);
    const int track = midi.AddTrack();
    midi.Tempo(track, 0, 500000);
    midi.Note(track, 0, 60, 0, 480);
    midi.EndAt(track, 576);
    return home.write(name, midi.Build());
  }
  QString Mp3(const QString& name) {
    QFile source(QStringLiteral(QRV_TEST_DATA "/mp3/silence.mp3"));  // 2 s
    return source.open(QIODevice::ReadOnly) ? home.write(name, source.readAll()) : QString();
  }

  // Runs the status tick while its timer is on, letting window events run, until `done`.
  bool TickUntil(const std::function<bool()>& done, int ms = 8000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
      if (timer.elapsed() > ms) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(kTickMs);
      if (face.TimerEnabled(FaceTimer::Tclock)) control.StatusTick();
    }
    return true;
  }
  QStringList Badges() const { return face.calls.filter(QStringLiteral("BadgeDraw")); }

  TempHome home;
  ScriptedMessages messages;
  player::StrtMO settings;
  player::SkinLayout skin;
  player::StartupState startup;
  mediakm::LyricsText lyrics;
  playlist::clsFileCL fileList{{home.file(QStringLiteral("QRVPlay.ini")), {}, [this](qint16 mode) {
                                  control.globals.playMode = mode;
                                }}};
  player::botan control{{settings, skin, startup, fileList, lyrics, NoSstp}};
  player::PlaybackGlobals& g = control.globals;
  RecordingFace face;
  player::Vbmp3Library library;
  player::EngineSet engines{library,
                            player::EngineLinks{face, control.globals, settings.record, NoSstp}};
  player::QtFileDialogs dialogs;
};

class ListOnRealEngines : public RealEnginesTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library.Loaded());
    g.playMode = 1;
    g.entryNumber = 1;
    for (const QString& file : {Wave("one.wav", 0.6), Midi("two.mid"), Mp3("three.mp3")})
      fileList.FileSet(1, file, 0);
    ASSERT_EQ(fileList.FileCount(), 3);
  }
};

TEST_F(ListOnRealEngines, PlaysOneTwoThreeAndStopsAtEntryOne) {
  control.PlayStart();
  EXPECT_EQ(g.playState, 1);
  ASSERT_TRUE(TickUntil([&] { return Badges().size() == 3 && g.playState == 2; }));
  EXPECT_EQ(Badges(), (QStringList{"BadgeDraw(WAV)", "BadgeDraw(MID)", "BadgeDraw(MP3)"}));
  EXPECT_EQ(g.entryNumber, 1);
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ListOnRealEngines, WithRepeatTheLastEntryLeadsBackToTheFirst) {
  settings.record.repeatOn = 1;
  g.entryNumber = 3;
  control.PlayStart();
  engines.vbmp3_seek(1);  // the last second of the MP3
  EXPECT_EQ(g.playState, 4);
  ASSERT_TRUE(TickUntil([&] { return Badges().size() == 2; }));
  EXPECT_EQ(Badges(), (QStringList{"BadgeDraw(MP3)", "BadgeDraw(WAV)"}));
  EXPECT_EQ(g.entryNumber, 1);
  EXPECT_EQ(g.playState, 4);
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
}

TEST_F(RealEnginesTest, SingleFileWithRepeatStartsAgain) {
  settings.record.repeatOn = 1;
  g.playMode = 0;
  fileList.FileSet(0, Wave("single.wav", 0.6), 0);
  control.PlayStart();
  ASSERT_TRUE(TickUntil([&] { return Badges().size() == 2; }, 4000));
  EXPECT_EQ(g.playState, 4);
  EXPECT_EQ(control.CurrentKind(), 3);
}

// ---- audio CD on a disc image ----

class CdOnRealEngines : public RealEnginesTest {
 protected:
  void SetUp() override {
    settings.record.cdDrive = WriteLongDisc(home.path());
    ASSERT_FALSE(settings.record.cdDrive.isEmpty());
    engines.Mci().CdReload();
    ASSERT_EQ(g.cdTrackTable, (std::vector<std::int32_t>{12, 12}));
    ASSERT_EQ(g.firstAudioTrack, 1);
    g.playMode = 2;
    g.currentCdTrack = 1;
    control.PlayStart();
    ASSERT_EQ(g.playState, 1);
  }
  // Plays the current track from 11 seconds.
  void NearTheEnd() {
    engines.CdSeek(11, 0);
    ASSERT_TRUE(TickUntil([&] { return g.trackPosition >= 11; }, 3000));
  }
};

TEST_F(CdOnRealEngines, SkipMovesBetweenTracksWithinTheDisc) {
  control.TrackSkip(2);  // already the first audio track
  EXPECT_EQ(g.currentCdTrack, 1);
  control.TrackSkip(1);
  EXPECT_EQ(g.currentCdTrack, 2);
  EXPECT_EQ(engines.CdTrackQuery(), 2);
  EXPECT_EQ(engines.CdMode(), "playing");
  EXPECT_TRUE(face.TimerEnabled(FaceTimer::Tclock));
  control.TrackSkip(1);  // the last track
  EXPECT_EQ(g.currentCdTrack, 2);
}

TEST_F(CdOnRealEngines, WithRepeatTheTrackPlaysAgain) {
  settings.record.repeatOn = 1;
  control.TrackSkip(1);
  NearTheEnd();
  const qsizetype starts = Badges().size();
  ASSERT_TRUE(TickUntil([&] { return Badges().size() > starts; }, 4000));
  EXPECT_EQ(g.currentCdTrack, 2);
  EXPECT_EQ(engines.CdTrackQuery(), 2);
  EXPECT_EQ(g.playState, 4);
}

TEST_F(CdOnRealEngines, WithoutRepeatTheEndPlaysTheNextTrack) {
  NearTheEnd();
  ASSERT_TRUE(TickUntil([&] { return g.currentCdTrack == 2; }, 4000));
  EXPECT_EQ(g.playState, 1);
  EXPECT_EQ(engines.CdTrackQuery(), 2);
}

TEST_F(CdOnRealEngines, IntroRunWrapsFromTheLastTrackAndStops) {
  settings.record.introMode = 1;
  control.TrackSkip(1);
  engines.CdSeek(11, 0);
  ASSERT_TRUE(TickUntil([&] { return g.playState == 2; }, 3000));
  EXPECT_EQ(g.currentCdTrack, 1);
  EXPECT_FALSE(face.TimerEnabled(FaceTimer::Tclock));
  EXPECT_NE(engines.CdMode(), "playing");
}

}  // namespace
}  // namespace qrv::test
