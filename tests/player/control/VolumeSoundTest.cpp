// The player's volume reaches every kind: the same short file played through the real engines
// into the disk audio driver at 100 % and at 50 % gives the same sound at half the size.
#include <cmath>

#include "player/control/PlayerVolume.h"
#include "support/media/DiskAudio.h"
#include "support/player/RealEngines.h"

namespace qrv::test {
namespace {

constexpr double kSeconds = 0.6;

// The sizes of the samples that sound, smallest first: the same for two plays of one file even
// when the output ran short at other moments (it then writes silence between, never loses
// sound).
std::vector<float> Magnitudes(const std::vector<float>& s) {
  std::vector<float> m;
  for (const float v : s)
    if (v != 0.0f) m.push_back(std::abs(v));
  std::sort(m.begin(), m.end());
  return m;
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
    return Magnitudes(mci::test::ReadFloats(home.file(output)));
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
  ASSERT_GT(full.size(), 1000u);
  ASSERT_GT(full.back(), 0.05f) << "the file sounds";
  ASSERT_EQ(full.size(), half.size()) << "every sample sounds at half the volume too";
  for (size_t i = 0; i < full.size(); ++i) ASSERT_NEAR(half[i], full[i] * 0.5f, 1e-6f) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, VolumeSound,
    ::testing::Values(Kind{"Wave", [](RealEnginesTest& m) { return m.Wave("tone.wav", kSeconds); }},
                      Kind{"Mp3", [](RealEnginesTest& m) { return m.Tone("tone.mp3", kSeconds); }},
                      Kind{"Midi",
                           [](RealEnginesTest& m) { return m.Midi("tone.mid", kSeconds); }}),
    [](const ::testing::TestParamInfo<Kind>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace qrv::test
