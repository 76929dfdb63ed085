// The analyzer's two blocks from frames heard: the wave block (the samples themselves) and the
// spectrum (level by frequency band in dB), 256 values per channel each.
#pragma once

#include <array>
#include <complex>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioApi.h"

namespace qrv::audio {

class QRV_AUDIO_API Spectrum {
 public:
  static constexpr int kValues = 256;  // values per channel in both blocks
  static constexpr int kWindow = 512;  // frames the spectrum looks at
  using Block = std::array<std::int32_t, kValues>;

  Spectrum();
  // Wave block from 256 stereo frames (interleaved): a full-scale sample is worth 300.
  static void Wave(const float* stereo, Block& left, Block& right);
  // Spectrum from 512 stereo frames (interleaved) through a Hann window: band k covers
  // k x rate / 512 Hz; a full-scale sine gives 120 in its band, every dB less 1 less, down to 0.
  void Levels(const float* stereo, Block& left, Block& right);

 private:
  void Channel(const float* stereo, int channel, Block& out);

  std::array<float, kWindow> window_{};            // Hann window
  std::vector<std::complex<float>> twiddles_;      // e^(-2 pi i k / 512), k < 256
  std::array<std::uint16_t, kWindow> reversed_{};  // bit-reversed index order
  std::vector<std::complex<float>> work_;          // one channel's transform
};

}  // namespace qrv::audio
