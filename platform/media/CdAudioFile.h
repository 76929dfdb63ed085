// A sound file read as CD audio over FFmpeg: decoded, converted to 16-bit stereo at 44.1 kHz and
// handed out from any frame (a jump seeks and decodes forward to the frame asked for).
#pragma once

#include <QString>
#include <vector>

#include "platform/media/AudioDecoder.h"
#include "platform/media/CdAudioReader.h"
#include "platform/media/Demuxer.h"

namespace qrv::media {

class CdAudioFile final : public CdAudioReader {
 public:
  // False when the file holds no decodable sound of known length.
  bool Open(const QString& path);

  qint64 Frames() const override { return frames_; }
  int Read(qint64 at, int frames, qint16* out) override;

 private:
  qint64 PendingFrames() const { return static_cast<qint64>(pending_.size()) / kChannels; }
  void SeekTo(qint64 frame);
  // Decodes the next run of sound onto the pending samples; false at the end or on an error.
  bool DecodeMore();
  void DropBefore(qint64 frame);

  Demuxer demuxer_;
  AudioDecoder decoder_;
  PacketPtr packet_ = MakePacket();
  std::vector<float> pending_;  // decoded sound from pendingStart_ on, interleaved stereo
  qint64 pendingStart_ = 0;     // frame of pending_'s first sample
  bool placed_ = true;          // pendingStart_ is known (false after a seek until sound comes)
  bool drained_ = false;        // the decoder was told the file ended
  qint64 frames_ = 0;
};

}  // namespace qrv::media
