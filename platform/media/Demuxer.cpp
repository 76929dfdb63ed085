// Opens a media file with libavformat, picks its audio and video streams and reads packets.
#include "platform/media/Demuxer.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "platform/media/Resampler.h"

namespace qrv::media {

double TimestampToMs(int64_t timestamp, AVRational timeBase) {
  return static_cast<double>(timestamp) * 1000.0 * timeBase.num / timeBase.den;
}

CodecContextPtr OpenStreamDecoder(const AVStream* stream, int threads) {
  if (stream == nullptr) return nullptr;
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (codec == nullptr) return nullptr;
  CodecContextPtr context(avcodec_alloc_context3(codec));
  if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0)
    return nullptr;
  context->pkt_timebase = stream->time_base;
  context->thread_count = threads;
  if (avcodec_open2(context.get(), codec, nullptr) < 0) return nullptr;
  return context;
}

FormatContextPtr OpenLocalFile(const QByteArray& path, const char* formats) {
  QuietFfmpegLog();
  if (path.isEmpty()) return nullptr;
  // The "file:" prefix keeps a name with a colon from naming another protocol, and the whitelist
  // keeps a playlist-like container from reaching out to the network.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  if (formats != nullptr) av_dict_set(&options, "format_whitelist", formats, 0);
  AVFormatContext* raw = nullptr;
  const QByteArray url = "file:" + path;
  const int opened = avformat_open_input(&raw, url.constData(), nullptr, &options);
  av_dict_free(&options);
  if (opened < 0) return nullptr;
  FormatContextPtr format(raw);
  if (avformat_find_stream_info(format.get(), nullptr) < 0) return nullptr;
  return format;
}

bool Demuxer::Open(const QString& path, const char* formats) {
  format_.reset();
  audioIndex_ = videoIndex_ = -1;
  info_ = MediaInfo{};
  if (path.isEmpty() || !QFile::exists(path)) return false;
  format_ = OpenLocalFile(QFile::encodeName(path), formats);
  if (!format_) return false;

  const AVCodec* decoder = nullptr;
  audioIndex_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
  // A sound stream at a rate the resampler refuses (a damaged header) counts as none.
  if (audioIndex_ < 0 || decoder == nullptr ||
      format_->streams[audioIndex_]->codecpar->sample_rate > Resampler::kMaxInputRate)
    audioIndex_ = -1;
  decoder = nullptr;
  videoIndex_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (videoIndex_ < 0 || decoder == nullptr ||
      (format_->streams[videoIndex_]->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0)
    videoIndex_ = -1;
  if (audioIndex_ < 0 && videoIndex_ < 0) return false;
  FillInfo();
  const qint64 scanned = ScannedDurationMs(QFile::encodeName(path), formats);
  if (scanned > 0) info_.durationMs = scanned;
  return true;
}

void Demuxer::FillInfo() {
  info_.formatName = QString::fromLatin1(format_->iformat->name);
  info_.hasAudio = audioIndex_ >= 0;
  info_.hasVideo = videoIndex_ >= 0;
  if (const AVDictionaryEntry* tag = av_dict_get(format_->metadata, "title", nullptr, 0))
    info_.title = QString::fromUtf8(tag->value);
  if (format_->start_time != AV_NOPTS_VALUE) info_.startMs = format_->start_time / 1000.0;
  if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0) {
    info_.durationMs = av_rescale(format_->duration, 1000, AV_TIME_BASE);
  } else {
    for (AVStream* stream : {AudioStream(), VideoStream()}) {
      if (stream == nullptr || stream->duration == AV_NOPTS_VALUE) continue;
      const auto ms = static_cast<qint64>(TimestampToMs(stream->duration, stream->time_base));
      info_.durationMs = std::max(info_.durationMs, ms);
    }
  }
  if (AVStream* video = VideoStream()) {
    info_.width = video->codecpar->width;
    info_.height = video->codecpar->height;
    const AVRational rate = av_guess_frame_rate(format_.get(), video, nullptr);
    info_.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    info_.frameCount = video->nb_frames > 0
                           ? video->nb_frames
                           : std::llround(info_.durationMs * info_.frameRate / 1000.0);
  }
}

// A sound file whose container gives no length (raw AAC, a streamed ASF) has only an estimate from
// its bit rate. Reading its packets once, without decoding, on a second handle of the file gives
// the exact length; files too large to read quickly keep the estimate. 0 when nothing was measured.
qint64 Demuxer::ScannedDurationMs(const QByteArray& path, const char* formats) const {
  constexpr int64_t kLargestScanned = 64 << 20;
  if (AudioStream() == nullptr || VideoStream() != nullptr ||
      format_->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE)
    return 0;
  const int64_t size = format_->pb ? avio_size(format_->pb) : -1;
  if (size < 0 || size > kLargestScanned) return 0;
  FormatContextPtr scan = OpenLocalFile(path, formats);
  PacketPtr packet = MakePacket();
  if (!scan || !packet || audioIndex_ >= static_cast<int>(scan->nb_streams)) return 0;
  const AVStream* audio = scan->streams[audioIndex_];
  const int64_t first = audio->start_time != AV_NOPTS_VALUE ? audio->start_time : 0;
  int64_t end = AV_NOPTS_VALUE;
  while (av_read_frame(scan.get(), packet.get()) >= 0) {
    if (packet->stream_index == audioIndex_ && packet->pts != AV_NOPTS_VALUE)
      end = std::max(end == AV_NOPTS_VALUE ? packet->pts : end, packet->pts + packet->duration);
    av_packet_unref(packet.get());
  }
  if (end == AV_NOPTS_VALUE || end <= first) return 0;
  return std::llround(TimestampToMs(end - first, audio->time_base));
}

bool Demuxer::ReadPacket(AVPacket* packet) {
  if (!format_) return false;
  for (;;) {
    av_packet_unref(packet);
    if (av_read_frame(format_.get(), packet) < 0) return false;
    if (packet->stream_index == audioIndex_ || packet->stream_index == videoIndex_) return true;
  }
}

bool Demuxer::SeekTo(qint64 ms) {
  if (!format_) return false;
  const int64_t target = av_rescale(std::max<qint64>(ms, 0), AV_TIME_BASE, 1000) +
                         std::llround(info_.startMs * 1000.0);
  if (av_seek_frame(format_.get(), -1, target, AVSEEK_FLAG_BACKWARD) >= 0) return true;
  // Some containers only seek by byte; start over from the beginning instead and decode forward.
  return avformat_seek_file(format_.get(), -1, INT64_MIN, 0, 0, 0) >= 0;
}

}  // namespace qrv::media
