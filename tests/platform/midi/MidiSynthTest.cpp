// Tests of the synthesizer library: rendered from a seek target, a note sounds at its sample, and
// a pause holds the position to the sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/midi/MidiFile.h"
#include "platform/midi/MidiSynth.h"
#include "support/media/MediaFixtures.h"

namespace qrv::midi {
namespace {

namespace test = mci::test;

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

}  // namespace
}  // namespace qrv::midi
