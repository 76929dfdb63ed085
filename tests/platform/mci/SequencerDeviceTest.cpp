// Tests of the sequencer: a MIDI file made here plays through FluidSynth into the disk audio
// driver with its tempo-map length, and seeks land on the millisecond.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

#include "platform/mci/Mci.h"
#include "platform/mci/MciQuote.h"
#include "platform/mci/MidiFile.h"
#include "platform/mci/MidiSynth.h"
#include "support/media/DeviceTestSupport.h"
#include "support/media/MediaFixtures.h"

namespace qrv::mci {
namespace {

constexpr int kRate = 48000;

// Frames of silence at the start of `samples` (interleaved stereo).
int SilentFrames(const std::vector<float>& samples) {
  size_t i = 0;
  while (i < samples.size() && std::fabs(samples[i]) < 1e-3f) ++i;
  return static_cast<int>(i / 2);
}

std::vector<float> RenderFrom(MidiSynth& synth, double ms, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
  synth.Seek(ms);
  synth.Play();
  int done = 0;
  while (done < frames) {  // in device-sized periods
    const int got = synth.Render(out.data() + done * 2, std::min(1024, frames - done));
    if (got == 0) break;
    done += got;
  }
  return out;
}

// The second note starts at 1125 ms, after the tempo change: rendering from a seek target before
// it stays silent for the distance to the note. FluidSynth starts a note on its next block of 64
// frames and the note needs about 90 frames to rise, so the onset may come up to 160 frames late;
// between two seeks the onsets differ by the distance of the targets within one block.
TEST(MidiSynth, SeekStartsSoundAtTheRightSample) {
  MidiFile file;
  ASSERT_TRUE(ParseMidiFile(test::MakeTempoChangeMidi(), &file));
  auto synth = MidiSynth::Create(file, {kRate, 2}, MidiSynth::SoundFontPath());
  ASSERT_TRUE(synth);
  EXPECT_DOUBLE_EQ(synth->LengthMs(), test::kTempoMidiLengthMs);
  std::vector<int> onsets;
  const double targets[] = {1100.0, 1050.0, 1000.0};
  for (const double target : targets) {
    const std::vector<float> out = RenderFrom(*synth, target, kRate / 5);
    const int expected = static_cast<int>((test::kTempoMidiSecondNoteMs - target) * kRate / 1000);
    onsets.push_back(SilentFrames(out));
    EXPECT_GE(onsets.back(), expected) << target;
    EXPECT_LE(onsets.back(), expected + 160) << target;
    EXPECT_EQ(synth->PositionMs(), static_cast<qint64>(target) + 200) << target;
  }
  for (size_t i = 1; i < onsets.size(); ++i) {
    const int distance = static_cast<int>((targets[0] - targets[i]) * kRate / 1000);
    EXPECT_NEAR(onsets[i] - onsets[0], distance, 64) << targets[i];
  }
  // A pause holds the sample position; resuming goes on from exactly there.
  synth->Seek(300.0);
  synth->Play();
  std::vector<float> block(960 * 2);
  synth->Render(block.data(), 960);
  synth->Pause();
  EXPECT_EQ(synth->Render(block.data(), 960), 0);
  EXPECT_EQ(synth->PositionMs(), 320);
  synth->Play();
  synth->Render(block.data(), 960);
  EXPECT_EQ(synth->PositionMs(), 340);
}

class SequencerDeviceTest : public test::DeviceTest {};

TEST_F(SequencerDeviceTest, PlaysThroughFluidSynthWithTheTempoMapLength) {
  const QString file = Write("tempo change.mid", test::MakeTempoChangeMidi());
  Send("open " + QuoteName(file) + " type sequencer alias midifile");
  Send("set midifile time format ms");
  EXPECT_EQ(Send("status midifile length"), "1500");
  EXPECT_EQ(Send("status midifile mode"), "stopped");
  Send("play midifile");
  EXPECT_TRUE(WaitFor([] { return Send("status midifile mode") == "stopped"; }));
  EXPECT_EQ(Send("status midifile position"), "1500");
  Send("close midifile");
  EXPECT_GT(test::Peak(StopAndReadOutput()), 0.01f) << "the notes sounded";
}

TEST_F(SequencerDeviceTest, SeekPauseAndResumeKeepThePosition) {
  PlayInRealTime();  // the pause must come before the end of the 1.5 s song
  const QString file = Write("song.MID", test::MakeTempoChangeMidi());
  Send("open " + QuoteName(file) + " alias midifile");  // the extension picks the sequencer
  Send("seek midifile to 1125");
  EXPECT_EQ(Send("status midifile position"), "1125");
  EXPECT_EQ(Send("status midifile mode"), "stopped");
  Send("seek midifile to end");
  EXPECT_EQ(Send("status midifile position"), "1500");
  EXPECT_EQ(mciSendString("seek midifile to 1501"), kOutOfRange);
  Send("seek midifile to start");
  Send("play midifile");
  ASSERT_TRUE(WaitFor([] { return Send("status midifile position").toInt() > 200; }));
  Send("pause midifile");
  EXPECT_EQ(Send("status midifile mode"), "paused");
  const QString held = Send("status midifile position");
  WaitFor([] { return false; }, 50);
  EXPECT_EQ(Send("status midifile position"), held);
  Send("resume midifile");
  EXPECT_TRUE(WaitFor([] { return Send("status midifile mode") == "stopped"; }));
  EXPECT_EQ(Send("status midifile position"), "1500");
}

TEST_F(SequencerDeviceTest, BadFilesAndAMissingSoundFontAreRefused) {
  const QString garbage = Write("garbage.mid", QByteArray(500, '\x90'));
  EXPECT_EQ(mciSendString("open " + QuoteName(garbage) + " type sequencer alias midifile"),
            kInvalidFile);
  EXPECT_EQ(mciSendString("status midifile mode"), kInvalidDeviceName);

  const QString good = Write("good.mid", test::MakeTempoChangeMidi());
  qputenv("QRVPLAY_SOUNDFONT", QFile::encodeName(Path("missing.sf2")));
  EXPECT_EQ(mciSendString("open " + QuoteName(good) + " type sequencer alias midifile"),
            kNoSoundFont);
  qunsetenv("QRVPLAY_SOUNDFONT");
  EXPECT_EQ(mciSendString("open " + QuoteName(good) + " type sequencer alias midifile"), kOk);
}

}  // namespace
}  // namespace qrv::mci
