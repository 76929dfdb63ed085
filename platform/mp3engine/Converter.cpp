// Converts interleaved float audio to another rate and channel count (see Converter.h).
#include "platform/mp3engine/Converter.h"

#include <algorithm>

#include "platform/audio/SdlLibrary.h"

namespace qrv::mp3engine {
namespace {

constexpr int kFlushFrames = 4096;  // more than the stream ever keeps back

}  // namespace

bool Converter::Setup(int inRate, int inChannels, const AudioFormat& out) {
  stream_.reset();
  if (inChannels < 1 || inChannels > 8 || out.channels < 1 || out.channels > 2 || inRate <= 0 ||
      out.rate <= 0)
    return false;
  sdl_ = audio::SdlLibrary::Get();
  if (!sdl_) return false;
  stream_ = std::unique_ptr<_SDL_AudioStream, StreamFree>(
      sdl_->NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(inChannels), inRate, AUDIO_F32SYS,
                           static_cast<Uint8>(out.channels), out.rate),
      sdl_->FreeAudioStream);
  inChannels_ = inChannels;
  inRate_ = inRate;
  inFrames_ = 0;
  outFrames_ = 0;
  out_ = AudioFormat{out.rate, out.channels, SampleType::Float};
  return stream_ != nullptr;
}

void Converter::Convert(const float* in, int count, std::vector<float>& out) {
  if (!stream_ || count <= 0) return;
  const int bytes = count * inChannels_ * static_cast<int>(sizeof(float));
  if (sdl_->AudioStreamPut(stream_.get(), in, bytes) == 0) {
    inFrames_ += count;
    Take(out);
  }
}

// Appends what the stream has ready, never more than the input's length at the output rate.
void Converter::Take(std::vector<float>& out) {
  const int frameBytes = out_.channels * static_cast<int>(sizeof(float));
  int available = sdl_->AudioStreamAvailable(stream_.get());
  available -= available % frameBytes;
  if (available <= 0) return;
  const size_t before = out.size();
  out.resize(before + static_cast<size_t>(available) / sizeof(float));
  const int got = sdl_->AudioStreamGet(stream_.get(), out.data() + before, available);
  const int64_t due = inFrames_ * out_.rate / inRate_;
  const int64_t frames = std::clamp<int64_t>(due - outFrames_, 0, std::max(got, 0) / frameBytes);
  outFrames_ += frames;
  out.resize(before + static_cast<size_t>(frames) * out_.channels);
}

// The stream keeps back the last stretch of its input when flushed; silence sent after the
// input pushes it out, and Take cuts the output at the input's length.
void Converter::Flush(std::vector<float>& out) {
  if (!stream_) return;
  const std::vector<float> silence(static_cast<size_t>(kFlushFrames) * inChannels_, 0.0f);
  const int64_t frames = inFrames_;
  sdl_->AudioStreamPut(stream_.get(), silence.data(),
                       static_cast<int>(silence.size() * sizeof(float)));
  sdl_->AudioStreamFlush(stream_.get());
  Take(out);
  inFrames_ = frames;
}

void Converter::Reset() {
  if (stream_) sdl_->AudioStreamClear(stream_.get());
  inFrames_ = 0;
  outFrames_ = 0;
}

}  // namespace qrv::mp3engine
