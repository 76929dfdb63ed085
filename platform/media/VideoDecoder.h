// Decodes one video stream into pictures ready to draw (QImage, 32-bit RGB).
#pragma once

#include <QImage>

#include "platform/media/FfmpegHandles.h"

namespace qrv::media {

// One decoded picture with the time it is shown.
struct VideoFrame {
  QImage image;             // RGB32, the stream's frame size (rows may be padded)
  double ms = 0.0;          // time from the file's start
  double durationMs = 0.0;  // how long it stays on screen
};

class VideoDecoder {
 public:
  // Opens the decoder of `stream`; `frameRate` is used where frames carry no duration.
  bool Open(const AVStream* stream, double frameRate, double startMs);
  // Gives the decoder a packet; a null packet drains it at the end of the stream.
  void Send(const AVPacket* packet);
  // Takes the next decoded picture. False when the decoder needs more input (or is drained).
  bool Receive(VideoFrame* frame);
  // Forgets buffered pictures (after a seek).
  void Flush();
  bool IsOpen() const { return codec_ != nullptr; }

 private:
  QImage Convert(const AVFrame& frame);

  CodecContextPtr codec_;
  FramePtr frame_ = MakeFrame();
  SwsPtr scaler_;
  AVRational timeBase_{1, 1000};
  double frameMs_ = 40.0;  // nominal frame duration
  double startMs_ = 0.0;
  double nextMs_ = 0.0;  // time given to a frame without a timestamp
};

}  // namespace qrv::media
