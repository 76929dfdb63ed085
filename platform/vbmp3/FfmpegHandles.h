// Owning handles for the FFmpeg objects the decoder library uses.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libavutil/tx.h>
#include <libswresample/swresample.h>
}

#include <memory>

namespace qrv::vbmp3 {

// Each deleter passes the address of its pointer because these FFmpeg release calls take a pointer
// to a pointer and set it to null. Here only the local copy is nulled.
struct FormatCloser {
  void operator()(AVFormatContext* p) const { avformat_close_input(&p); }
};
struct CodecFreer {
  void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
};
struct PacketFreer {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFreer {
  void operator()(AVFrame* p) const { av_frame_free(&p); }
};
struct SwrFreer {
  void operator()(SwrContext* p) const { swr_free(&p); }
};
struct TxFreer {
  void operator()(AVTXContext* p) const { av_tx_uninit(&p); }
};
// A FloatBuffer is released with av_free, so its memory must come from FFmpeg's allocators such as
// av_malloc, not from new[].
struct AvFreer {
  void operator()(void* p) const { av_free(p); }
};

using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using SwrPtr = std::unique_ptr<SwrContext, SwrFreer>;
using TxPtr = std::unique_ptr<AVTXContext, TxFreer>;
using FloatBuffer = std::unique_ptr<float[], AvFreer>;

}  // namespace qrv::vbmp3
