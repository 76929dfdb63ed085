// Turns the last frames heard into the wave block and the spectrum block of the analyzer.
#include "platform/mp3engine/Analyzer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qrv::mp3engine {
namespace {

// A sample of full scale is worth this much in the wave block: loud music (mean absolute
// level about a quarter of full scale) then sums to 60-100 pixels after the division by 250.
constexpr float kWaveScale = 300.0f;
// The spectrum value of a full-scale sine; every 1 below it is 1 dB less. Silence reaches 0,
// and the analyzer draws nothing at 40 (80 dB below full scale) or less.
constexpr float kFullScaleValue = 120.0f;

}  // namespace

Analyzer::Analyzer() {
  for (int i = 0; i < kWindow; ++i)
    window_[i] = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * i / kWindow);
  for (int k = 0; k < kWindow / 2; ++k)
    twiddle_[k] = std::polar(1.0f, -2.0f * std::numbers::pi_v<float> * k / kWindow);
}

void Analyzer::Wave(const float* frames, int channels, Block& left, Block& right) {
  const int second = channels > 1 ? 1 : 0;
  for (int i = 0; i < kValues; ++i) {
    left[i] = static_cast<int32_t>(std::lround(frames[i * channels] * kWaveScale));
    right[i] = static_cast<int32_t>(std::lround(frames[i * channels + second] * kWaveScale));
  }
}

void Analyzer::Spectrum(const float* frames, int channels, Block& left, Block& right) {
  Channel(frames, channels, 0, left);
  Channel(frames, channels, channels > 1 ? 1 : 0, right);
}

// An in-place radix-2 transform of bins_ (decimation in time, bit-reversed input order).
void Analyzer::Transform() {
  for (int i = 1, j = 0; i < kWindow; ++i) {
    int bit = kWindow >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(bins_[i], bins_[j]);
  }
  for (int len = 2; len <= kWindow; len <<= 1) {
    const int step = kWindow / len;
    for (int start = 0; start < kWindow; start += len) {
      for (int k = 0; k < len / 2; ++k) {
        const std::complex<float> odd = bins_[start + k + len / 2] * twiddle_[k * step];
        const std::complex<float> even = bins_[start + k];
        bins_[start + k] = even + odd;
        bins_[start + k + len / 2] = even - odd;
      }
    }
  }
}

void Analyzer::Channel(const float* frames, int channels, int channel, Block& out) {
  for (int i = 0; i < kWindow; ++i) bins_[i] = frames[i * channels + channel] * window_[i];
  Transform();
  // A full-scale sine in a Hann window gives a bin magnitude of N/4.
  const float reference = kWindow / 4.0f;
  for (int k = 0; k < kValues; ++k) {
    const float magnitude = std::abs(bins_[k]) / reference;
    const float db = magnitude > 1e-9f ? 20.0f * std::log10(magnitude) : -200.0f;
    out[k] = static_cast<int32_t>(std::lround(std::max(0.0f, kFullScaleValue + db)));
  }
}

}  // namespace qrv::mp3engine
