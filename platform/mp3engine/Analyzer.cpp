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
  AVTXContext* raw = nullptr;
  const float scale = 1.0f;
  if (av_tx_init(&raw, &transform_, AV_TX_FLOAT_RDFT, 0, kWindow, &scale, 0) >= 0) tx_.reset(raw);
  input_.reset(static_cast<float*>(av_malloc(sizeof(float) * (kWindow + 2))));
  output_.reset(static_cast<float*>(av_malloc(sizeof(float) * (kWindow + 2))));
  for (int i = 0; i < kWindow; ++i)
    window_[i] = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * i / kWindow);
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

void Analyzer::Channel(const float* frames, int channels, int channel, Block& out) {
  if (!tx_ || !input_ || !output_) {
    out.fill(0);
    return;
  }
  float* in = input_.get();
  for (int i = 0; i < kWindow; ++i) in[i] = frames[i * channels + channel] * window_[i];
  transform_(tx_.get(), output_.get(), in, sizeof(float));
  // A full-scale sine in a Hann window gives a bin magnitude of N/4.
  const float reference = kWindow / 4.0f;
  const float* bins = output_.get();  // re, im pairs
  for (int k = 0; k < kValues; ++k) {
    const float magnitude = std::hypot(bins[2 * k], bins[2 * k + 1]) / reference;
    const float db = magnitude > 1e-9f ? 20.0f * std::log10(magnitude) : -200.0f;
    out[k] = static_cast<int32_t>(std::lround(std::max(0.0f, kFullScaleValue + db)));
  }
}

}  // namespace qrv::mp3engine
