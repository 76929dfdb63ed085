// An ASF file with one WMA version 2 audio stream, written through libavformat's asf muxer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/media/FfmpegHandles.h"

namespace qrv::vbww {

// The texts written into the file's description (UTF-8); empty ones are left out.
struct AsfTexts {
  std::string title, author, copyright, description, rating;
};

struct AsfFormat {
  int bitRateKbps = 128;
  int sampleRate = 44100;
  int channels = 2;
};

class AsfSink {
 public:
  ~AsfSink();
  // Creates `path` and writes the header; false (nothing left on disk) when refused.
  bool Open(const std::string& path, const AsfFormat& format, const AsfTexts& texts);

  // Samples per frame the encoder takes (every frame but the last one is full).
  int FrameSize() const { return encoder_->frame_size; }
  const AVCodecContext* Encoder() const { return encoder_.get(); }

  // Encodes one frame of planar float samples; nullptr drains the encoder.
  bool Write(AVFrame* frame);
  // Drains the encoder and writes the trailer; the file is complete.
  bool Finish();
  // Closes and deletes the file (after a failure).
  void Discard();

 private:
  bool Drain();
  void Close();

  std::string path_;
  AVFormatContext* format_ = nullptr;  // owned; freed by Close
  media::CodecContextPtr encoder_;
  media::PacketPtr packet_ = media::MakePacket();
  AVStream* stream_ = nullptr;
  std::int64_t nextPts_ = 0;
  bool headerWritten_ = false;
};

}  // namespace qrv::vbww
