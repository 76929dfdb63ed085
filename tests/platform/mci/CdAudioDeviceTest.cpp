// Tests of the cdaudio device over a CUE/BIN image made here: a data track, then three audio
// tracks of different tones.
#include <gtest/gtest.h>

#include "platform/mci/Mci.h"
#include "platform/mci/MciQuote.h"
#include "support/media/DeviceTestSupport.h"
#include "support/media/MediaFixtures.h"

namespace qrv::mci {
namespace {

class CdAudioDeviceTest : public test::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    cue_ = test::WriteDiscImage(Path(QString()));
    ASSERT_FALSE(cue_.isEmpty());
    OpenDisc();
  }
  void OpenDisc() {
    Send("open cdaudio!" + QuoteName(cue_) + " alias cdaudio");
    Send("set cdaudio time format tmsf");
  }
  static bool Stopped() { return Send("status cdaudio mode") == "stopped"; }
  QString cue_;
};

TEST_F(CdAudioDeviceTest, ReadsTheTrackTable) {
  EXPECT_EQ(Send("status cdaudio media present"), "true");
  EXPECT_EQ(Send("status cdaudio number of tracks"), "4");
  const char* lengths[] = {"00:02:00", "00:02:00", "00:03:00", "00:01:00"};
  for (int track = 1; track <= 4; ++track)
    EXPECT_EQ(Send(QStringLiteral("status cdaudio length track %1").arg(track)),
              lengths[track - 1]);
  EXPECT_EQ(Send("status cdaudio length"), "00:08:00");
  EXPECT_EQ(Send("status cdaudio type track 1"), "other");  // the first audio track is 2
  EXPECT_EQ(Send("status cdaudio type track 2"), "audio");
  EXPECT_EQ(Send("status cdaudio position track 3"), "03:00:00:00");
  EXPECT_EQ(Send("status cdaudio mode"), "stopped");
  EXPECT_EQ(Send("status cdaudio position"), "01:00:00:00");
  EXPECT_EQ(Send("status cdaudio current track"), "1");
  Send("set cdaudio time format ms");
  EXPECT_EQ(Send("status cdaudio length track 3"), "3000");
  EXPECT_EQ(Send("status cdaudio position track 3"), "4000");
}

TEST_F(CdAudioDeviceTest, PlaysTrackThreeToTheStartOfTrackFour) {
  PlayInRealTime();  // a position inside the 3 s track must be seen
  OpenDisc();
  Send("play cdaudio from 3 to 4");
  EXPECT_EQ(Send("status cdaudio current track"), "3");
  bool sawInside = false;
  EXPECT_TRUE(WaitFor([&] {
    const QString position = Send("status cdaudio position");
    if (position.startsWith("03:") && position != "03:00:00:00") sawInside = true;
    return Stopped();
  }));
  EXPECT_TRUE(sawInside) << "the position moved through track 3";
  EXPECT_EQ(Send("status cdaudio position"), "04:00:00:00");
  const std::vector<float> output = StopAndReadOutput();
  EXPECT_GT(test::Peak(output), 0.1f);
  EXPECT_NEAR(test::DominantHertz(output, Format().channels, Format().sampleRate), 880.0, 45.0)
      << "track 3 holds the 880 Hz tone";
}

TEST_F(CdAudioDeviceTest, PauseReadsStoppedAndPlayGoesOnToTheSameEnd) {
  PlayInRealTime();  // the pause must come before the end of the 2 s track
  OpenDisc();
  Send("play cdaudio from 2 to 3");
  ASSERT_TRUE(WaitFor([] { return Send("status cdaudio position") >= "02:00:00:30"; }));
  Send("pause cdaudio");
  EXPECT_EQ(Send("status cdaudio mode"), "stopped");
  const QString held = Send("status cdaudio position");
  WaitFor([] { return false; }, 50);
  EXPECT_EQ(Send("status cdaudio position"), held);
  Send("play cdaudio");
  EXPECT_EQ(Send("status cdaudio mode"), "playing");
  EXPECT_TRUE(WaitFor([] { return Stopped(); }));
  EXPECT_EQ(Send("status cdaudio position"), "03:00:00:00");
  Send("seek cdaudio to 3:0:1:0");
  EXPECT_EQ(Send("status cdaudio position"), "03:00:01:00");
  Send("play cdaudio from 3:0:2:70");  // to the end of the disc
  EXPECT_TRUE(WaitFor([] { return Stopped(); }));
  EXPECT_EQ(Send("status cdaudio position"), "04:00:01:00");
}

TEST_F(CdAudioDeviceTest, RefusesDataTracksAndDoorsOfImages) {
  EXPECT_EQ(mciSendString("play cdaudio from 1 to 2"), kDataTrack);
  EXPECT_EQ(mciSendString("play cdaudio from 5"), kOutOfRange);
  EXPECT_EQ(mciSendString("play cdaudio from 3 to 2"), kOutOfRange);
  EXPECT_EQ(mciSendString("set cdaudio door open"), kUnsupportedFunction);
  EXPECT_EQ(Send("status cdaudio mode"), "stopped");
  // A CUE sheet opened as a file picks the CD device by its extension.
  Send("open " + QuoteName(cue_) + " alias disc2");
  EXPECT_EQ(Send("status disc2 number of tracks"), "4");
  // A sheet that names no readable image is refused.
  const QString broken = Write("broken.cue", "FILE \"missing.bin\" BINARY\n  TRACK 01 AUDIO\n");
  EXPECT_NE(mciSendString("open cdaudio!" + QuoteName(broken) + " alias broken"), kOk);
}

// The device name "cdaudio" opens by itself on its first command, on the drive configured for
// it; other names never do, and "stop" and "close" open nothing.
TEST_F(CdAudioDeviceTest, AClosedCdaudioOpensOnItsFirstCommand) {
  Send("close cdaudio");
  mciSetCdAudioDrive([this] { return cue_; });
  EXPECT_EQ(Send("status cdaudio number of tracks"), "4");
  Send("play cdaudio from 2 to 3");
  EXPECT_EQ(Send("status cdaudio mode"), "playing");
  Send("close cdaudio");
  EXPECT_EQ(mciSendString("close cdaudio"), kInvalidDeviceName);
  EXPECT_EQ(mciSendString("stop cdaudio"), kInvalidDeviceName);
  Send("set cdaudio time format tmsf");  // a first command that is not a query opens it too
  EXPECT_EQ(Send("status cdaudio current track"), "1");
  EXPECT_EQ(mciSendString("status disc2 mode"), kInvalidDeviceName);
  Send("open cdaudio alias disc2");  // an open that names no drive takes the configured one
  EXPECT_EQ(Send("status disc2 number of tracks"), "4");

  // An image that is not there: the command fails with the reason and nothing stays open.
  Send("close all");
  mciSetCdAudioDrive([this] { return Path("gone.cue"); });
  EXPECT_EQ(mciSendString("status cdaudio mode"), kFileNotFound);
  mciSetCdAudioDrive({});
  EXPECT_EQ(mciSendString("close cdaudio"), kInvalidDeviceName);
}

}  // namespace
}  // namespace qrv::mci
