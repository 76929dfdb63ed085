// Turns the last frames heard into the wave block and the spectrum block of the analyzer.
#pragma once

#include <array>
#include <cstdint>

#include "platform/media/FfmpegHandles.h"

namespace qrv::mp3engine {

class Analyzer {
 public:
  static constexpr int kValues = 256;  // values per channel in both blocks
  static constexpr int kWindow = 512;  // frames the spectrum looks at
  using Block = std::array<int32_t, kValues>;

  Analyzer();
  // Wave block from the last 256 frames (interleaved, `channels` per frame).
  static void Wave(const float* frames, int channels, Block& left, Block& right);
  // Spectrum from the last 512 frames (interleaved).
  void Spectrum(const float* frames, int channels, Block& left, Block& right);

 private:
  void Channel(const float* frames, int channels, int channel, Block& out);

  media::TxPtr tx_;
  av_tx_fn transform_ = nullptr;
  media::FloatBuffer input_;             // windowed samples of one channel
  media::FloatBuffer output_;            // 257 complex bins
  std::array<float, kWindow> window_{};  // Hann window
};

}  // namespace qrv::mp3engine
