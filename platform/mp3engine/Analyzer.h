// Turns the last frames heard into the wave block and the spectrum block of the analyzer.
#pragma once

#include <array>
#include <complex>
#include <cstdint>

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
  void Transform();

  std::array<float, kWindow> window_{};                     // Hann window
  std::array<std::complex<float>, kWindow / 2> twiddle_{};  // e^(-2 pi i k / N)
  std::array<std::complex<float>, kWindow> bins_{};         // the transform, in place
};

}  // namespace qrv::mp3engine
