// The per-kind operations over the real devices of platform/mci: a MIDI file and a CUE/BIN disc
// image made here (a data track, then three audio tracks), and an AVI in the AVI window.
#include <gtest/gtest.h>

#include "RecordingSstp.h"
#include "platform/mci/VideoWindow.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/engines/QRVCL128.h"
#include "player/startup/SettingsRecord.h"
#include "support/ScriptedMessages.h"
#include "support/media/DeviceTestSupport.h"
#include "support/media/MediaFixtures.h"
#include "support/player/RecordingFace.h"

namespace qrv::player {
namespace {

// Both objects work on the same face; commands is declared first because kinds keeps a reference
// to it.
class RealDevices : public mci::test::DeviceTest {
 protected:
  test::ScriptedMessages messages;
  test::RecordingFace face;
  PlaybackGlobals playback;
  SettingsRecord settings;
  test::RecordingSstp sstp;
  QRVContorl128b commands{face};
  QRVCL128 kinds{commands, EngineLinks{face, playback, settings, sstp.Notify()}};
  QString minutes, seconds;
};

// The 1500 ms tempo-mapped length is returned rounded up to 2 seconds, while the time text shows
// 0:1. Pausing gives PAUSED and play state 3. Resuming lets the file run to STOPPED, where the
// position reads 2.
TEST_F(RealDevices, MidiPlaysWithItsTempoMapLength) {
  const QString file = Write("tempo.mid", mci::test::MakeTempoChangeMidi());
  EXPECT_EQ(kinds.MidiStart(file, minutes, seconds), 2);  // 1500 ms rounds to 2 s
  EXPECT_EQ(minutes + ":" + seconds, "0:1");
  EXPECT_EQ(commands.MidiMode(), "PLAYING");
  EXPECT_EQ(sstp.events, QStringList{"_MID_2|tempo.mid|"});
  kinds.MidiPauseToggle();
  EXPECT_EQ(commands.MidiMode(), "PAUSED");
  EXPECT_EQ(playback.playState, 3);
  kinds.MidiPauseToggle();
  EXPECT_TRUE(WaitFor([&] { return commands.MidiMode() == "STOPPED"; }));
  EXPECT_EQ(kinds.MidiPosGet(minutes, seconds), 2);
  // After MidiEnd the MIDI device reports an empty mode.
  kinds.MidiEnd(1);
  EXPECT_EQ(commands.MidiMode(), "");
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(RealDevices, DiscImagePlaysTrackThree) {
  PlayInRealTime();  // the positions are read while the 3 s track plays
  // The image holds four tracks: track 1 is data, so the first audio track is 2, and the table
  // holds one entry per track.
  settings.cdDrive = mci::test::WriteDiscImage(Path(QString()));
  kinds.CdReload();
  EXPECT_EQ(commands.CdTrackCount(), 4);
  EXPECT_EQ(playback.cdTrackTable, (std::vector<std::int32_t>{2, 2, 3, 1}));
  EXPECT_EQ(playback.firstAudioTrack, 2);
  EXPECT_TRUE(commands.CdMediaPresent());

  playback.currentCdTrack = 3;
  EXPECT_EQ(kinds.CdStart(minutes, seconds), 3);
  EXPECT_EQ(minutes + ":" + seconds, "0:3");
  EXPECT_EQ(commands.CdTrackQuery(), 3);
  // The position is polled until at least one second of track 3 has played, and
  // playback.trackPosition follows it.
  EXPECT_TRUE(WaitFor([&] { return kinds.CdPosGet(minutes, seconds) >= 1; }));
  EXPECT_EQ(commands.CdTrackQuery(), 3);
  EXPECT_EQ(playback.trackPosition, 1);
  commands.CdSeek(2, 0);  // "play cdaudio from 03:0:2 to 4"
  EXPECT_EQ(commands.CdMode(), "playing");
  EXPECT_GE(kinds.CdPosGet(minutes, seconds), 2);
  EXPECT_EQ(commands.CdTrackQuery(), 3);
  EXPECT_TRUE(WaitFor([&] { return commands.CdMode() == "stopped"; }));
  // Playing to the end of track 3 leaves the device on track 4.
  EXPECT_EQ(commands.CdTrackQuery(), 4) << "the play stops at the start of track 4";
  commands.CdClose();
  EXPECT_TRUE(messages.texts.isEmpty());
}

// The AVI form's picture takes the 64 x 48 frame size. Once the device mode reaches 0, a
// VideoWindow child of the picture holds a non-null frame.
TEST_F(RealDevices, AviPicturesReachTheAviWindow) {
  const QString file = Path("clip.avi");
  ASSERT_TRUE(mci::test::WriteAvi(file, 10, true));
  settings.aviFullScreen = 1;
  EXPECT_EQ(kinds.AviStart(file, minutes, seconds), 1);
  ASSERT_NE(kinds.AviForm(), nullptr);
  EXPECT_EQ(kinds.AviForm()->Picture1().size(), QSize(64, 48));
  EXPECT_TRUE(WaitFor([&] { return commands.AviMode() == 0; }));
  const auto* video = kinds.AviForm()->Picture1().findChild<mci::VideoWindow*>();
  ASSERT_NE(video, nullptr);
  EXPECT_FALSE(video->CurrentFrame().isNull());
  // The play is ended before the form is unloaded.
  kinds.AviEnd(1);
  kinds.AviFormUnload();
  EXPECT_TRUE(messages.texts.isEmpty());
}

}  // namespace
}  // namespace qrv::player
