// The analyzer's wave block and spectrum from frames heard (see Spectrum.h).
#include "platform/audio/Spectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qrv::audio {
namespace {

// A sample of full scale is worth this much in the wave block: loud music (mean absolute
// level about a quarter of full scale) then sums to 60-100 pixels after the division by 250.
constexpr float kWaveScale = 300.0f;
// The spectrum value of a full-scale sine; every 1 below it is 1 dB less. Silence reaches 0,
// and the analyzer draws nothing at 40 (80 dB below full scale) or less.
constexpr float kFullScaleValue = 120.0f;
constexpr int kBits = 9;  // 2^9 = kWindow

}  // namespace

Spectrum::Spectrum() : twiddles_(kWindow / 2), work_(kWindow) {
  const float turn = 2.0f * std::numbers::pi_v<float> / kWindow;
  for (int i = 0; i < kWindow; ++i) {
    window_[i] = 0.5f - 0.5f * std::cos(turn * i);
    unsigned r = 0;
    for (int b = 0; b < kBits; ++b) r |= ((static_cast<unsigned>(i) >> b) & 1u) << (kBits - 1 - b);
    reversed_[i] = static_cast<std::uint16_t>(r);
  }
  for (int k = 0; k < kWindow / 2; ++k) twiddles_[k] = std::polar(1.0f, -turn * k);
}

void Spectrum::Wave(const float* stereo, Block& left, Block& right) {
  for (int i = 0; i < kValues; ++i) {
    left[i] = static_cast<std::int32_t>(std::lround(stereo[2 * i] * kWaveScale));
    right[i] = static_cast<std::int32_t>(std::lround(stereo[2 * i + 1] * kWaveScale));
  }
}

void Spectrum::Levels(const float* stereo, Block& left, Block& right) {
  Channel(stereo, 0, left);
  Channel(stereo, 1, right);
}

// A radix-2 transform of the windowed channel; each band's magnitude against that of a
// full-scale sine (N/4 in a Hann window), in dB above kFullScaleValue below full scale.
void Spectrum::Channel(const float* stereo, int channel, Block& out) {
  for (int i = 0; i < kWindow; ++i)
    work_[reversed_[i]] = {stereo[2 * i + channel] * window_[i], 0.0f};
  for (int half = 1; half < kWindow; half *= 2) {
    const int stride = kWindow / (2 * half);
    for (int start = 0; start < kWindow; start += 2 * half) {
      for (int k = 0; k < half; ++k) {
        const std::complex<float> odd = twiddles_[k * stride] * work_[start + k + half];
        work_[start + k + half] = work_[start + k] - odd;
        work_[start + k] += odd;
      }
    }
  }
  const float reference = kWindow / 4.0f;
  for (int k = 0; k < kValues; ++k) {
    const float magnitude = std::abs(work_[k]) / reference;
    const float db = magnitude > 1e-9f ? 20.0f * std::log10(magnitude) : -200.0f;
    out[k] = static_cast<std::int32_t>(std::lround(std::max(0.0f, kFullScaleValue + db)));
  }
}

}  // namespace qrv::audio
