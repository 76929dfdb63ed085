// The player's volume reaches every kind: the same short file played through the real engines
// into the disk audio driver at 100 % and at 50 % gives the same sound at half the size.
#include <cmath>

#include "player/control/PlayerVolume.h"
#include "support/media/DiskAudio.h"
#include "support/player/RealEngines.h"
#include "support/tags/TaggedMedia.h"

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
    audio::AudioOutput::Instance().SetTrackGain(1.0);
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

// ReplayGain reaches the kinds that carry it: a file tagged by mutagen (track gain -6 dB, album
// gain +2.5 dB) sounds at the track gain, at the album gain, and unchanged when it is off. A MIDI
// file carries no gain and sounds unchanged whatever the setting.
TEST_P(VolumeSound, ReplayGainScalesTheSamplesByTheTags) {
  const bool carriesGain = std::string(GetParam().name) != "Midi";
  if (carriesGain && !MutagenInstalled()) GTEST_SKIP() << "python3-mutagen is not installed";
  const QString file = GetParam().make(*this);
  ASSERT_FALSE(file.isEmpty());
  if (carriesGain) {
    const QString tagged = MutagenTags(file, {QStringLiteral("--no-synced")});
    ASSERT_TRUE(tagged.isEmpty()) << tagged.toStdString();
  }
  settings.record.replayGain = 0;
  const std::vector<float> off = Played(file, QStringLiteral("off.raw"));
  ASSERT_GT(off.size(), 1000u);
  const struct {
    std::int16_t setting;
    float factor;
  } cases[] = {{1, std::pow(10.0f, -6.0f / 20.0f)},
               {2, std::pow(10.0f, 2.5f / 20.0f)}};  // the peak of 0.5 leaves room for +2.5 dB
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    settings.record.replayGain = c.setting;
    const float factor = carriesGain ? c.factor : 1.0f;
    const std::vector<float> gained = Played(file, QStringLiteral("gained.raw"));
    EXPECT_FLOAT_EQ(static_cast<float>(audio::AudioOutput::Instance().TrackGain()), factor);
    ASSERT_EQ(off.size(), gained.size());
    // every sample: a track's gain applies from its first sample on
    for (size_t i = 0; i < off.size(); ++i)
      ASSERT_NEAR(gained[i], std::min(off[i] * factor, 1.0f), 1e-5f) << i;
  }
  settings.record.replayGain = 0;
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
