// Tests of the sequencer: a MIDI file made here plays through FluidSynth into the disk audio
// driver with its tempo-map length, and seeks, pauses and resumes keep the position.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/mci/Mci.h"
#include "platform/mci/MciQuote.h"
#include "support/media/DeviceTestSupport.h"
#include "support/media/MediaFixtures.h"

namespace qrv::mci {
namespace {

class SequencerDeviceTest : public test::DeviceTest {};

TEST_F(SequencerDeviceTest, PlaysThroughFluidSynthWithTheTempoMapLength) {
  // The blank in the file name checks that the quoted path opens as one element.
  const QString file = Write("tempo change.mid", test::MakeTempoChangeMidi());
  Send("open " + QuoteName(file) + " type sequencer alias midifile");
  Send("set midifile time format ms");
  // Once the time format is milliseconds, the length comes from the tempo map: 1500 ms.
  EXPECT_EQ(Send("status midifile length"), "1500");
  EXPECT_EQ(Send("status midifile mode"), "stopped");
  Send("play midifile");
  // The mode returns to stopped on its own when the song ends.
  EXPECT_TRUE(WaitFor([] { return Send("status midifile mode") == "stopped"; }));
  // After the end, the position stays on the length rather than going back to 0.
  EXPECT_EQ(Send("status midifile position"), "1500");
  Send("close midifile");
  // Closing first lets the whole output be read; a peak above 0.01 means the notes sounded.
  EXPECT_GT(test::Peak(StopAndReadOutput()), 0.01f) << "the notes sounded";
}

TEST_F(SequencerDeviceTest, SeekPauseAndResumeKeepThePosition) {
  PlayInRealTime();  // the pause must come before the end of the 1.5 s song
  const QString file = Write("song.MID", test::MakeTempoChangeMidi());
  // The upper-case ".MID" still picks the sequencer, so the extension match ignores case.
  Send("open " + QuoteName(file) + " alias midifile");  // the extension picks the sequencer
  // 1125 is three quarters of the 1500 ms song.
  Send("seek midifile to 1125");
  EXPECT_EQ(Send("status midifile position"), "1125");
  EXPECT_EQ(Send("status midifile mode"), "stopped");
  Send("seek midifile to end");
  EXPECT_EQ(Send("status midifile position"), "1500");
  // One past the length is refused; mciSendString gives the error code where Send gives the reply
  // text.
  EXPECT_EQ(mciSendString("seek midifile to 1501"), kOutOfRange);
  Send("seek midifile to start");
  Send("play midifile");
  // ASSERT stops the test here if playback never moves past 200.
  ASSERT_TRUE(WaitFor([] { return Send("status midifile position").toInt() > 200; }));
  Send("pause midifile");
  EXPECT_EQ(Send("status midifile mode"), "paused");
  const QString held = Send("status midifile position");
  // The condition never holds, so this only waits out the limit of 50.
  WaitFor([] { return false; }, 50);
  EXPECT_EQ(Send("status midifile position"), held);
  Send("resume midifile");
  // Resume plays on from the held position to the end.
  EXPECT_TRUE(WaitFor([] { return Send("status midifile mode") == "stopped"; }));
  EXPECT_EQ(Send("status midifile position"), "1500");
}

TEST_F(SequencerDeviceTest, BadFilesAndAMissingSoundFontAreRefused) {
  // 500 bytes of 0x90 make no MIDI header, so the open fails with kInvalidFile.
  const QString garbage = Write("garbage.mid", QByteArray(500, '\x90'));
  EXPECT_EQ(mciSendString("open " + QuoteName(garbage) + " type sequencer alias midifile"),
            kInvalidFile);
  // The failed open left no device under the alias.
  EXPECT_EQ(mciSendString("status midifile mode"), kInvalidDeviceName);

  const QString good = Write("good.mid", test::MakeTempoChangeMidi());
  // The variable points at a sound font that does not exist, so a valid file is still refused with
  // kNoSoundFont.
  qputenv("QRVPLAY_SOUNDFONT", QFile::encodeName(Path("missing.sf2")));
  EXPECT_EQ(mciSendString("open " + QuoteName(good) + " type sequencer alias midifile"),
            kNoSoundFont);
  qunsetenv("QRVPLAY_SOUNDFONT");
  // With the variable unset, the same file opens.
  EXPECT_EQ(mciSendString("open " + QuoteName(good) + " type sequencer alias midifile"), kOk);
}

}  // namespace
}  // namespace qrv::mci
