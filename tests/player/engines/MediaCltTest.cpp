// Tests of the Windows Media engine `MediaClt` on the committed fixtures: lengths and time texts,
// the seek-bar scale, information lines, the video window, pause and resume states, steps at the
// ends, position setting only while stopped, and files the control cannot open.
#include <gtest/gtest.h>

#include "player/engines/MediaClt.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/engines/QrvdLibrary.h"
#include "support/ScriptedMessages.h"
#include "support/TestPaths.h"
#include "support/media/DeviceTestSupport.h"
#include "support/media/MediaFixtures.h"
#include "support/player/RecordingFace.h"

namespace qrv::player {
namespace {

using mediaplayer::kPaused;
using mediaplayer::kPlaying;
using mediaplayer::kStopped;

QString Fixture(const char* name) { return QStringLiteral(QRV_TEST_DATA "/wmp/") + name; }

class MediaCltTest : public mci::test::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    ASSERT_TRUE(helper_.Load(QStringLiteral(QRV_STAGE_DIR "/")));
    face_.lines = {"[file]", "kept", "three", "four"};
  }
  std::int32_t Open(const QString& file) { return wmp_.WmpOpen(file, minutes_, seconds_); }
  int ControlState() const { return wmp_.Form() ? wmp_.Form()->MP().PlayState() : -1; }
  double Position() const { return wmp_.Form()->MP().CurrentPosition(); }
  bool FormVisible() const { return wmp_.Form() != nullptr && wmp_.Form()->isVisible(); }

  test::ScriptedMessages messages_;
  test::RecordingFace face_;
  PlaybackGlobals playback_;
  QrvdLibrary helper_;
  MediaClt wmp_{face_, playback_, &helper_};
  QString minutes_;
  QString seconds_;
};

TEST_F(MediaCltTest, OpensSoundWithoutAWindow) {
  EXPECT_EQ(Open(Fixture("tone.wma")), 3);
  EXPECT_EQ(minutes_, "0");
  EXPECT_EQ(seconds_, "3");
  EXPECT_DOUBLE_EQ(playback_.seekBarScale, 253.0 / 3);
  EXPECT_EQ(face_.lines[1], "kept");  // only ASF and MIDI files write line 2
  EXPECT_EQ(face_.lines[2], "");
  EXPECT_EQ(face_.lines[3], "");
  ASSERT_NE(wmp_.Form(), nullptr);  // loaded with the control ...
  EXPECT_FALSE(FormVisible());      // ... but not shown
  EXPECT_EQ(ControlState(), kStopped);
  wmp_.WmpPlay();
  EXPECT_EQ(ControlState(), kPlaying);
}

TEST_F(MediaCltTest, WithoutTheHelperLibraryTheLengthComesWithoutTexts) {
  MediaClt bare{face_, playback_};
  QString minutes = "x", seconds = "x";
  EXPECT_EQ(bare.WmpOpen(Fixture("tone.wma"), minutes, seconds), 3);
  EXPECT_EQ(minutes + seconds, "");
  EXPECT_DOUBLE_EQ(playback_.seekBarScale, 253.0 / 3);
}

TEST_F(MediaCltTest, AsfTitleGoesToLineTwo) {
  EXPECT_EQ(Open(Fixture("titled.asf")), 2);
  EXPECT_EQ(face_.lines[1], QStringLiteral("テスト曲・ASF"));
  EXPECT_FALSE(FormVisible());
}

TEST_F(MediaCltTest, MidiTitleGoesToLineTwoAfterTwoIdeographicSpaces) {
  mci::test::MidiBuilder titled(0, 480);
  const int track = titled.AddTrack();
  titled.Raw(track, 0, QByteArray("\xFF\x03\x04Song", 7));
  titled.Note(track, 0, 60, 0, 480);
  EXPECT_EQ(Open(Write("titled.mid", titled.Build())), 1);
  EXPECT_EQ(face_.lines[1], QStringLiteral("\u3000\u3000Song"));

  // A song without a title leaves the line as it was.
  face_.lines[1] = "kept";
  mci::test::MidiBuilder plain(0, 480);
  plain.Note(plain.AddTrack(), 0, 60, 0, 480);
  Open(Write("plain.mid", plain.Build()));
  EXPECT_EQ(face_.lines[1], "kept");
  EXPECT_TRUE(messages_.texts.isEmpty());
}

TEST_F(MediaCltTest, MpgShowsTheWindowSizedToTheVideoUntilStopZero) {
  EXPECT_EQ(Open(Fixture("clip.mpg")), 2);
  ASSERT_TRUE(FormVisible());
  MTEST& form = *wmp_.Form();
  EXPECT_EQ(form.MP().size(), QSize(160, 120));
  EXPECT_EQ(QSize(form.FormWidth(), form.FormHeight()), QSize(168, 147));
  wmp_.WmpPlay();
  EXPECT_EQ(ControlState(), kPlaying);

  // Stop 1 (a section jump) keeps the form; stop 0 unloads it.
  wmp_.WmpStop(1);
  ASSERT_NE(wmp_.Form(), nullptr);
  EXPECT_EQ(ControlState(), kStopped);
  EXPECT_FALSE(wmp_.Form()->MP().isEnabled());
  wmp_.WmpStop(0);
  EXPECT_EQ(wmp_.Form(), nullptr);
}

TEST_F(MediaCltTest, SectionJumpShowsTheVideoAgain) {
  Open(Fixture("clip.mpg"));
  wmp_.WmpPlay();
  wmp_.Form()->hide();
  playback_.sectionState = 2;
  wmp_.WmpStop(1);
  wmp_.WmpPosSet(1);
  wmp_.WmpPlay();
  EXPECT_TRUE(FormVisible());
  EXPECT_EQ(ControlState(), kPlaying);
  EXPECT_GE(Position(), 1.0);
}

TEST_F(MediaCltTest, FilesTheControlCannotOpenGiveLengthZeroAndNoWindow) {
  for (const QString& file : {Write("broken.mpg", QByteArray(2048, '\x33')), Path("missing.avi"),
                              Write("broken.asf", "no media here")}) {
    SCOPED_TRACE(file.toStdString());
    playback_.seekBarScale = 7.0;
    EXPECT_EQ(Open(file), 0);
    EXPECT_EQ(minutes_, "0");
    EXPECT_EQ(seconds_, "0");
    EXPECT_EQ(playback_.seekBarScale, 0.0);  // nothing to divide by: an empty seek bar
    EXPECT_EQ(face_.lines[1], "kept");
    EXPECT_FALSE(FormVisible());
    wmp_.WmpPlay();
    QString m, s;
    EXPECT_EQ(wmp_.WmpPosGet(m, s), 0);
  }
}

TEST_F(MediaCltTest, PauseAndResumeAlwaysResumeWithPlayStateOne) {
  Open(Fixture("tone.wma"));
  wmp_.WmpPauseToggle();  // stopped: nothing
  EXPECT_EQ(ControlState(), kStopped);
  EXPECT_EQ(playback_.playState, 0);

  wmp_.WmpPlay();
  playback_.playState = 4;  // playing with repeat on
  wmp_.WmpPauseToggle();
  EXPECT_EQ(ControlState(), kPaused);
  EXPECT_EQ(playback_.playState, 3);
  wmp_.WmpPlay();  // paused: play does not resume
  EXPECT_EQ(ControlState(), kPaused);
  wmp_.WmpPauseToggle();
  EXPECT_EQ(ControlState(), kPlaying);
  EXPECT_EQ(playback_.playState, 1);
}

TEST_F(MediaCltTest, StepsStopAtTheEndsAndPositionIsSetOnlyWhileStopped) {
  Open(Fixture("tone.wma"));  // 3.018 s
  wmp_.WmpStep(1, 5);         // past the end: nothing
  EXPECT_EQ(Position(), 0.0);
  wmp_.WmpStep(1, 3);  // rounds to 3, within 3.018
  EXPECT_EQ(Position(), 3.0);
  wmp_.WmpStep(2, 3);  // back to exactly 0 is allowed
  EXPECT_EQ(Position(), 0.0);
  wmp_.WmpStep(3, 2.25);
  EXPECT_EQ(Position(), 2.25);
  QString m, s;
  EXPECT_EQ(wmp_.WmpPosGet(m, s), 2);
  EXPECT_EQ(std::make_pair(m, s), std::make_pair(QString("0"), QString("2")));
  wmp_.WmpStep(2, 2.8);  // -0.55 rounds to -1: nothing
  EXPECT_EQ(Position(), 2.25);
  wmp_.WmpStep(2, 2.6);  // -0.35 rounds to 0: allowed, and the control stops at the start
  EXPECT_EQ(Position(), 0.0);

  wmp_.WmpPosSet(1);  // stopped: moves
  EXPECT_EQ(Position(), 1.0);
  wmp_.WmpPlay();
  wmp_.WmpPosSet(0);  // playing: nothing
  EXPECT_GE(Position(), 1.0);
  wmp_.WmpPauseToggle();
  wmp_.WmpPosSet(0);  // paused: nothing
  EXPECT_GE(Position(), 1.0);
}

TEST_F(MediaCltTest, AtTheEndThePositionReachesTheLength) {
  const std::int32_t length = Open(Fixture("tone.wma"));
  wmp_.WmpPlay();
  ASSERT_TRUE(WaitFor([&] { return ControlState() == kStopped; }));
  QString m, s;
  EXPECT_EQ(wmp_.WmpPosGet(m, s), length);
}

TEST_F(MediaCltTest, OperationsWithoutTheFormLoadedDoNothing) {
  wmp_.WmpPlay();
  wmp_.WmpPauseToggle();
  wmp_.WmpStep(3, 1);
  wmp_.WmpPosSet(1);
  wmp_.WmpRelease();
  wmp_.WmpStop(1);
  QString m = "x", s = "y";
  EXPECT_EQ(wmp_.WmpPosGet(m, s), 0);
  EXPECT_EQ(std::make_pair(m, s), std::make_pair(QString("0"), QString("0")));
  EXPECT_EQ(wmp_.Form(), nullptr);
}

}  // namespace
}  // namespace qrv::player
