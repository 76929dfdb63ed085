// Decodes one audio stream and converts it to the output device's float format.
#pragma once

#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/media/FfmpegHandles.h"
#include "platform/media/Resampler.h"

namespace qrv::media {

// A run of decoded audio in the device format.
struct AudioChunk {
  std::vector<float> samples;  // interleaved, device channels
  double startMs = -1.0;       // time of the first frame from the file's start (-1 when unknown)
  int Frames(int channels) const { return static_cast<int>(samples.size()) / channels; }
};

class AudioDecoder {
 public:
  // Opens the decoder of `stream`; `startMs` is the file's first moment.
  bool Open(const AVStream* stream, audio::DeviceFormat out, double startMs);
  // Gives the decoder a packet; a null packet drains it at the end of the stream.
  void Send(const AVPacket* packet);
  // Takes the next decoded frame in the device format. False when the decoder needs more input
  // (or is drained).
  bool Receive(AudioChunk* chunk);
  // Forgets buffered audio (after a seek).
  void Flush();
  bool IsOpen() const { return codec_ != nullptr; }

 private:
  CodecContextPtr codec_;
  FramePtr frame_ = MakeFrame();
  Resampler resampler_;
  audio::DeviceFormat out_;
  AVRational timeBase_{1, 1000};
  double startMs_ = 0.0;
  bool drained_ = false;  // the resampler's tail was taken after the decoder ended
};

}  // namespace qrv::media
