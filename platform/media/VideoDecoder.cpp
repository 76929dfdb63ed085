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

// Row alignment of the scaled pictures: whole blocks of the widest vector code (16 pixels).
constexpr int kRowAlign = 64;

// Frees the frame behind an image once the image's last copy is gone.
void FreePicture(void* frame) {
  auto* picture = static_cast<AVFrame*>(frame);
  av_frame_free(&picture);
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

// The scaler's vector code writes whole blocks of pixels, past the end of a row whose width is
// not a multiple of the block, and past the end of the last row. So the picture goes into an
// FFmpeg frame buffer (rows padded to kRowAlign bytes, spare bytes after the last row), and the
// image shows only the picture's own width and height; it frees the buffer when it is dropped.
QImage VideoDecoder::Convert(const AVFrame& frame) {
  if (frame.width <= 0 || frame.height <= 0) return {};
  scaler_.reset(sws_getCachedContext(
      scaler_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
      frame.width, frame.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scaler_) return {};
  FramePtr picture = MakeFrame();
  if (!picture) return {};
  picture->format = AV_PIX_FMT_RGB32;
  picture->width = frame.width;
  picture->height = frame.height;
  if (av_frame_get_buffer(picture.get(), kRowAlign) < 0) return {};
  sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, picture->data,
            picture->linesize);
  QImage image(picture->data[0], frame.width, frame.height, picture->linesize[0],
               QImage::Format_RGB32, &FreePicture, picture.get());
  if (image.isNull()) return {};  // no clean-up was registered: the handle still owns the frame
  static_cast<void>(picture.release());
  return image;
}

void VideoDecoder::Flush() {
  if (codec_) avcodec_flush_buffers(codec_.get());
}

}  // namespace qrv::media
