// Decodes one video stream into pictures ready to draw (QImage, 32-bit RGB).
#include "platform/media/VideoDecoder.h"

#include "platform/media/Demuxer.h"

namespace qrv::media {
namespace {

int64_t FrameDuration(const AVFrame& frame) {
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(57, 30, 100)
  return frame.duration;
#else
  return frame.pkt_duration;
#endif
}

}  // namespace

bool VideoDecoder::Open(const AVStream* stream, double frameRate, double startMs) {
  codec_ = OpenStreamDecoder(stream, 2);
  if (!codec_) return false;
  timeBase_ = stream->time_base;
  frameMs_ = frameRate > 0.0 ? 1000.0 / frameRate : 40.0;
  startMs_ = startMs;
  nextMs_ = 0.0;
  return true;
}

void VideoDecoder::Send(const AVPacket* packet) {
  if (codec_) avcodec_send_packet(codec_.get(), packet);
}

bool VideoDecoder::Receive(VideoFrame* out) {
  while (codec_) {
    if (avcodec_receive_frame(codec_.get(), frame_.get()) < 0) return false;
    const AVFrame& frame = *frame_;
    out->image = Convert(frame);
    out->ms = frame.best_effort_timestamp != AV_NOPTS_VALUE
                  ? TimestampToMs(frame.best_effort_timestamp, timeBase_) - startMs_
                  : nextMs_;
    const int64_t duration = FrameDuration(frame);
    out->durationMs = duration > 0 ? TimestampToMs(duration, timeBase_) : frameMs_;
    nextMs_ = out->ms + out->durationMs;
    av_frame_unref(frame_.get());
    if (!out->image.isNull()) return true;
  }
  return false;
}

QImage VideoDecoder::Convert(const AVFrame& frame) {
  if (frame.width <= 0 || frame.height <= 0) return {};
  scaler_.reset(sws_getCachedContext(
      scaler_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
      frame.width, frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scaler_) return {};
  QImage image(frame.width, frame.height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
  const int strides[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
  sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
  return image;
}

void VideoDecoder::Flush() {
  if (codec_) avcodec_flush_buffers(codec_.get());
}

}  // namespace qrv::media
