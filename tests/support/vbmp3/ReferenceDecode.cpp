// Decodes a file straight through FFmpeg, for comparing the library's output with.
#include "support/vbmp3/ReferenceDecode.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace qrv::test {
namespace {

// Appends every sample of the frame as a float in interleaved order, each sample index taking
// every channel in turn. Planar formats read channel c from its own plane, while packed 16-bit
// reads plane 0 at i * ch + c. Integer samples are scaled by 1/32768, so -32768 gives -1.0 and
// 32767 gives about 0.99997. A frame in any other format still appends one 0.0 per channel and
// sample, because v keeps its starting value.
void Take(const AVFrame& f, ReferencePcm& pcm) {
  const int ch = f.ch_layout.nb_channels;
  for (int i = 0; i < f.nb_samples; ++i) {
    for (int c = 0; c < ch; ++c) {
      float v = 0.0f;
      if (f.format == AV_SAMPLE_FMT_FLTP) v = reinterpret_cast<const float*>(f.extended_data[c])[i];
      if (f.format == AV_SAMPLE_FMT_S16P)
        v = reinterpret_cast<const int16_t*>(f.extended_data[c])[i] / 32768.0f;
      if (f.format == AV_SAMPLE_FMT_S16)
        v = reinterpret_cast<const int16_t*>(f.extended_data[0])[i * ch + c] / 32768.0f;
      pcm.samples.push_back(v);
    }
  }
}

}  // namespace

// Reverses the 1/32768 scaling of Take: 0.5 becomes 16384, and 1.0 becomes 32768, which is clipped
// to 32767. lrintf rounds to nearest in the default rounding mode, so halves go to the even
// neighbour.
std::vector<int16_t> ToPcm16(const ReferencePcm& pcm) {
  std::vector<int16_t> out;
  out.reserve(pcm.samples.size());
  for (const float v : pcm.samples)
    out.push_back(static_cast<int16_t>(std::clamp<long>(std::lrintf(v * 32768.0f), -32768, 32767)));
  return out;
}

// When the file cannot be opened, the returned record has rate 0, no channels and no samples. Rate
// and channels come from the opened codec context, not from the decoded frames.
ReferencePcm ReferenceDecode(const QString& path) {
  ReferencePcm pcm;
  AVFormatContext* fmt = nullptr;
  if (avformat_open_input(&fmt, path.toLocal8Bit().constData(), nullptr, nullptr) < 0) return pcm;
  avformat_find_stream_info(fmt, nullptr);
  const AVCodec* codec = nullptr;
  const int stream = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  AVCodecContext* ctx = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(ctx, fmt->streams[stream]->codecpar);
  avcodec_open2(ctx, codec, nullptr);
  pcm.rate = ctx->sample_rate;
  pcm.channels = ctx->ch_layout.nb_channels;
  AVPacket* pkt = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  bool more = true;
  while (more) {
    // Once reading fails, more turns false and this last pass sends a null packet. That drains the
    // decoder, so the frames it still holds are collected before the loop ends.
    more = av_read_frame(fmt, pkt) >= 0;
    // Packets of other streams, such as cover art, are dropped before they reach the audio
    // decoder.
    if (more && pkt->stream_index != stream) {
      av_packet_unref(pkt);
      continue;
    }
    avcodec_send_packet(ctx, more ? pkt : nullptr);
    av_packet_unref(pkt);
    while (avcodec_receive_frame(ctx, frame) == 0) Take(*frame, pcm);
  }
  av_frame_free(&frame);
  av_packet_free(&pkt);
  avcodec_free_context(&ctx);
  avformat_close_input(&fmt);
  return pcm;
}

}  // namespace qrv::test
