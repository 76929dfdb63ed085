// The player's volume reaches every kind: the same short file played through the real engines
// into the disk audio driver at 100 % and at 50 % gives the same sound at half the size.
#include <cmath>

#include "RealEnginesFixture.h"
#include "player/control/PlayerVolume.h"
#include "support/media/DiskAudio.h"

namespace qrv::test {
namespace {

constexpr double kSeconds = 0.6;

float Rms(const std::vector<float>& s) {
  double sum = 0.0;
  for (const float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// The samples from the first one that sounds.
std::vector<float> FromFirstSound(const std::vector<float>& s) {
  auto first = std::find_if(s.begin(), s.end(), [](float v) { return v != 0.0f; });
  return {first, s.end()};
}

struct Kind {
  const char* name;
  std::function<QString(RealEnginesTest&)> make;
};

class VolumeSound : public RealEnginesTest, public ::testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override { ASSERT_TRUE(library.Loaded()); }
  void TearDown() override {
    control.PlayStop();
    control.MediaClose();
    audio::AudioOutput::Instance().SetVolume(100);
    UseAudioDriver("dummy");
  }
  // Plays `file` alone to its end into a disk file of its own; the samples written.
  std::vector<float> Played(const QString& file, const QString& output) {
    UseDiskAudioInRealTime(home.file(output));
    g.playMode = 0;
    fileList.FileSet(0, file, 0);
    control.PlayStart();
    EXPECT_EQ(g.playState, 1);
    EXPECT_TRUE(TickUntil([&] { return g.playState == 2; }, 6000));
    control.MediaClose();
    audio::AudioOutput::Instance().Close();
    return FromFirstSound(mci::test::ReadFloats(home.file(output)));
  }
};

TEST_P(VolumeSound, HalfTheVolumeHalvesTheSamples) {
  const QString file = GetParam().make(*this);
  ASSERT_FALSE(file.isEmpty());
  settings.record.volume = 100;
  player::PlayerVolume volume(settings);
  const std::vector<float> full = Played(file, QStringLiteral("full.raw"));
  volume.Set(50);
  EXPECT_EQ(audio::AudioOutput::Instance().Volume(), 50);
  const std::vector<float> half = Played(file, QStringLiteral("half.raw"));
  ASSERT_GT(mci::test::Peak(full), 0.05f) << "the file sounds";
  EXPECT_NEAR(mci::test::Peak(half) / mci::test::Peak(full), 0.5f, 0.02f);
  EXPECT_NEAR(Rms(half) / Rms(full), 0.5f, 0.02f);
  // the start of the sound, sample by sample
  const size_t n = std::min<size_t>({full.size(), half.size(), 2048});
  for (size_t i = 0; i < n; ++i) ASSERT_NEAR(half[i], full[i] * 0.5f, 1e-6f) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, VolumeSound,
    ::testing::Values(Kind{"Wave", [](RealEnginesTest& t) { return t.Wave("tone.wav", kSeconds); }},
                      Kind{"Mp3", [](RealEnginesTest& t) { return t.Tone("tone.mp3", kSeconds); }},
                      Kind{"Midi",
                           [](RealEnginesTest& t) { return t.Midi("tone.mid", kSeconds); }}),
    [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qrv::test
