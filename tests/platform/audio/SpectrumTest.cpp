// The analyzer's blocks from frames heard: the wave block's scale, and the spectrum of sines
// (band, level in dB, the leak into other bands) and of silence.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/Spectrum.h"

namespace qrv::audio {
namespace {

// 512 stereo frames: a sine of `amplitude` completing `cycles` cycles on the left, silence on
// the right.
std::vector<float> LeftSine(double cycles, float amplitude) {
  std::vector<float> v(2 * Spectrum::kWindow, 0.0f);
  for (int i = 0; i < Spectrum::kWindow; ++i)
    v[2 * i] = amplitude *
               static_cast<float>(std::sin(2 * std::numbers::pi * cycles * i / Spectrum::kWindow));
  return v;
}

TEST(Spectrum, ASineShowsInItsBandAtItsLevel) {
  const struct {
    double cycles;  // in the window: the band
    float amplitude;
    int band;
    int level;  // 120 at full scale, 1 less per dB
  } cases[] = {
      {32, 1.0f, 32, 120},   {32, 0.5f, 32, 114}, {5, 0.1f, 5, 100},
      {200, 1.0f, 200, 120}, {1, 1.0f, 1, 120},
  };
  Spectrum spectrum;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cycles);
    const std::vector<float> frames = LeftSine(c.cycles, c.amplitude);
    Spectrum::Block left{}, right{};
    right.fill(-1);
    spectrum.Levels(frames.data(), left, right);
    EXPECT_EQ(left[c.band], c.level);
    // the window leaks half the amplitude into each neighbour and nothing further
    EXPECT_EQ(left[c.band + 1], c.level - 6);
    for (int k = 0; k < Spectrum::kValues; ++k) {
      if (std::abs(k - c.band) > 1) {
        EXPECT_LE(left[k], 30) << k;
      }
      EXPECT_EQ(right[k], 0) << k;  // silence
    }
  }
}

TEST(Spectrum, TheWaveBlockIsTheSamplesScaled) {
  std::vector<float> frames(2 * Spectrum::kValues, 0.0f);
  frames[0] = 1.0f;
  frames[1] = -1.0f;
  frames[2 * 255] = 0.5f;
  frames[2 * 255 + 1] = 0.001f;
  Spectrum::Block left{}, right{};
  Spectrum::Wave(frames.data(), left, right);
  EXPECT_EQ(left[0], 300);
  EXPECT_EQ(right[0], -300);
  EXPECT_EQ(left[255], 150);
  EXPECT_EQ(right[255], 0);
  EXPECT_EQ(left[1], 0);
}

}  // namespace
}  // namespace qrv::audio
