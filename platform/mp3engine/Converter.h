// Converts interleaved float audio to another rate and channel count (SDL's audio stream, from
// the SDL the audio output loads on first use).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/mp3engine/AudioFormat.h"

struct _SDL_AudioStream;

namespace qrv::audio {
struct SdlLibrary;
}

namespace qrv::mp3engine {

class Converter {
 public:
  // False when the layouts cannot be converted between or SDL cannot be loaded.
  bool Setup(int inRate, int inChannels, const AudioFormat& out);
  // Converts `count` input frames; appends what is ready to `out`.
  void Convert(const float* in, int count, std::vector<float>& out);
  // Appends what the converter still holds (at the end of the input).
  void Flush(std::vector<float>& out);
  // Forgets buffered input (after a seek).
  void Reset();
  const AudioFormat& Output() const { return out_; }

 private:
  using StreamFree = void (*)(_SDL_AudioStream*);
  void Take(std::vector<float>& out);

  const audio::SdlLibrary* sdl_ = nullptr;
  std::unique_ptr<_SDL_AudioStream, StreamFree> stream_{nullptr, nullptr};
  AudioFormat out_;
  int inChannels_ = 0;
  int inRate_ = 1;
  int64_t inFrames_ = 0;   // input frames since the start or the last reset
  int64_t outFrames_ = 0;  // output frames given since then
};

}  // namespace qrv::mp3engine
