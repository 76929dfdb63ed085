// Opens a media file with libavformat, picks its audio and video streams and reads packets.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/media/FfmpegHandles.h"
#include "platform/media/MediaInfo.h"

namespace qrv::media {

class Demuxer {
 public:
  Demuxer() = default;
  Demuxer(const Demuxer&) = delete;
  Demuxer& operator=(const Demuxer&) = delete;

  // Opens `path` and finds its streams. False when the file cannot be read or has no stream
  // with a decoder this build knows. `formats`, when given, lists the libavformat demuxers
  // allowed to read it, separated by commas ("asf,avi"); other containers are refused.
  bool Open(const QString& path, const char* formats = nullptr);

  const MediaInfo& Info() const { return info_; }
  AVStream* AudioStream() const {
    return audioIndex_ < 0 ? nullptr : format_->streams[audioIndex_];
  }
  AVStream* VideoStream() const {
    return videoIndex_ < 0 ? nullptr : format_->streams[videoIndex_];
  }

  // Reads the next packet of the audio or video stream into `packet` (other streams are skipped).
  // False at the end of the file or on a read error.
  bool ReadPacket(AVPacket* packet);

  // Moves to the last key frame at or before `ms` (counted from the file's start). False when
  // the file cannot seek.
  bool SeekTo(qint64 ms);

 private:
  void FillInfo();
  qint64 ScannedDurationMs(const QByteArray& path, const char* formats) const;

  FormatContextPtr format_;
  int audioIndex_ = -1;
  int videoIndex_ = -1;
  MediaInfo info_;
};

// Opens the local file `path` (its name as the file system spells it) and reads its stream
// information. Only local files are read, whatever the name or the container says. `formats`,
// when given, lists the libavformat demuxers allowed to read it, separated by commas ("mp3,wav").
// Null when the file cannot be opened or its streams cannot be read.
FormatContextPtr OpenLocalFile(const QByteArray& path, const char* formats = nullptr);

// Opens the decoder of `stream` with at most `threads` decoding threads; null when it cannot.
CodecContextPtr OpenStreamDecoder(const AVStream* stream, int threads);

// Converts a stream timestamp to milliseconds (double, so frame times stay exact).
double TimestampToMs(int64_t timestamp, AVRational timeBase);

}  // namespace qrv::media
