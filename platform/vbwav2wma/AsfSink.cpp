// Writes WMA version 2 audio into an ASF file, with the texts as the file's description.
#include "platform/vbwav2wma/AsfSink.h"

#include <cstdio>

namespace qrv::vbww {
namespace {

// An empty text is left out of the metadata entirely.
void SetText(AVDictionary** metadata, const char* key, const std::string& text) {
  if (!text.empty()) av_dict_set(metadata, key, text.c_str(), 0);
}

}  // namespace

AsfSink::~AsfSink() { Close(); }

// Repeated calls are harmless. No trailer is written here; only Finish writes one.
void AsfSink::Close() {
  if (format_ == nullptr) return;
  if (format_->pb != nullptr) avio_closep(&format_->pb);
  avformat_free_context(format_);
  format_ = nullptr;
}

void AsfSink::Discard() {
  Close();
  // path_ is set only after avio_open succeeded, so this removes a file only once one was opened.
  if (!path_.empty()) std::remove(path_.c_str());
}

bool AsfSink::Open(const std::string& path, const AsfFormat& format, const AsfTexts& texts) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_WMAV2);
  if (codec == nullptr || avformat_alloc_output_context2(&format_, nullptr, "asf", nullptr) < 0)
    return false;
  encoder_.reset(avcodec_alloc_context3(codec));
  if (!encoder_) return false;
  encoder_->sample_fmt = AV_SAMPLE_FMT_FLTP;
  encoder_->sample_rate = format.sampleRate;
  av_channel_layout_default(&encoder_->ch_layout, format.channels);
  // Kilobits to bits per second: 128 becomes 128000.
  encoder_->bit_rate = static_cast<std::int64_t>(format.bitRateKbps) * 1000;
  // A time base of one sample lets pts count samples, matching how Write advances nextPts_.
  encoder_->time_base = AVRational{1, format.sampleRate};
  if (format_->oformat->flags & AVFMT_GLOBALHEADER) encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(encoder_.get(), codec, nullptr) < 0) return false;
  stream_ = avformat_new_stream(format_, nullptr);
  if (stream_ == nullptr || avcodec_parameters_from_context(stream_->codecpar, encoder_.get()) < 0)
    return false;
  // Writing the header may change the stream's time base, which is why Drain rescales every
  // packet.
  stream_->time_base = encoder_->time_base;
  SetText(&format_->metadata, "title", texts.title);
  SetText(&format_->metadata, "author", texts.author);
  SetText(&format_->metadata, "copyright", texts.copyright);
  SetText(&format_->metadata, "comment", texts.description);
  SetText(&format_->metadata, "rating", texts.rating);
  if (avio_open(&format_->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return false;
  path_ = path;
  if (avformat_write_header(format_, nullptr) < 0) {
    Discard();
    return false;
  }
  headerWritten_ = true;
  return true;
}

bool AsfSink::Drain() {
  for (;;) {
    const int got = avcodec_receive_packet(encoder_.get(), packet_.get());
    // EAGAIN means the encoder wants more input, and EOF means a flush is complete. Both end the
    // loop as success.
    if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
    if (got < 0) return false;
    av_packet_rescale_ts(packet_.get(), encoder_->time_base, stream_->time_base);
    packet_->stream_index = stream_->index;
    if (av_interleaved_write_frame(format_, packet_.get()) < 0) return false;
  }
}

bool AsfSink::Write(AVFrame* frame) {
  if (frame != nullptr) {
    // Pts numbers samples from the start: 2048-sample frames get 0, 2048, 4096.
    frame->pts = nextPts_;
    nextPts_ += frame->nb_samples;
  }
  // A null frame flushes the encoder, and Drain then writes the remaining packets.
  return avcodec_send_frame(encoder_.get(), frame) >= 0 && Drain();
}

bool AsfSink::Finish() {
  // Returns false when Open never wrote the header. Clearing the flag before Close makes a second
  // Finish return false without writing the trailer again.
  if (!headerWritten_) return false;
  const bool ok = Write(nullptr) && av_write_trailer(format_) == 0;
  headerWritten_ = false;
  Close();
  return ok;
}

}  // namespace qrv::vbww
