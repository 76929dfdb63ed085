// A sound file read as CD audio over FFmpeg.
#include "platform/media/CdAudioFile.h"

#include <algorithm>
#include <cmath>

namespace qrv::media {
namespace {

// One second of frames (44100): a read that starts at most this far past the end of the pending
// sound decodes forward to it instead of seeking.
constexpr qint64 kForwardDecodeFrames = CdAudioReader::kRate;  // a jump this short decodes on

// Scales a float sample to 16 bits and clamps it, so 1.0 gives 32768, which is held at 32767, and
// -1.0 gives -32768.
qint16 ToSample(float value) {
  const long scaled = std::lround(static_cast<double>(value) * 32768.0);
  return static_cast<qint16>(std::clamp<long>(scaled, -32768, 32767));
}

}  // namespace

bool CdAudioFile::Open(const QString& path) {
  QuietFfmpegLog();
  if (!demuxer_.Open(path)) return false;
  const AVStream* stream = demuxer_.AudioStream();
  if (stream == nullptr ||
      !decoder_.Open(stream, audio::DeviceFormat{kRate, kChannels}, demuxer_.Info().startMs))
    return false;
  // The stream's length is rescaled from its time base to 44.1 kHz frames; without one, the
  // container's length in milliseconds is used, so 2000 ms gives 88200 frames.
  if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
    frames_ = av_rescale_q(stream->duration, stream->time_base, AVRational{1, kRate});
  } else {
    frames_ = demuxer_.Info().durationMs * kRate / 1000;
  }
  return frames_ > 0;
}

// The demuxer lands on a key frame at or before the target, so the true position is unknown
// (placed_ false) until DecodeMore sees the first timestamped sound.
void CdAudioFile::SeekTo(qint64 frame) {
  pending_.clear();
  decoder_.Flush();
  drained_ = false;
  // Integer division truncates to whole milliseconds: frame 44101 seeks to 1000 ms.
  if (demuxer_.SeekTo(frame * 1000 / kRate)) {
    placed_ = false;
  } else {
    pendingStart_ = frame;  // cannot seek: go on from here rather than fail
  }
}

bool CdAudioFile::DecodeMore() {
  AudioChunk chunk;
  for (;;) {
    if (decoder_.Receive(&chunk)) break;
    if (drained_) return false;
    const AVStream* stream = demuxer_.AudioStream();
    if (demuxer_.ReadPacket(packet_.get())) {
      if (packet_->stream_index == stream->index) decoder_.Send(packet_.get());
    } else {
      decoder_.Send(nullptr);
      drained_ = true;
    }
  }
  if (!placed_) {
    // the first sound after a seek tells where the decoder stands
    pendingStart_ = chunk.startMs >= 0 ? std::llround(chunk.startMs * kRate / 1000.0) : 0;
    placed_ = true;
  }
  pending_.insert(pending_.end(), chunk.samples.begin(), chunk.samples.end());
  return true;
}

void CdAudioFile::DropBefore(qint64 frame) {
  // Clamped so that a frame before pendingStart_ drops nothing and one past the pending sound
  // drops all of it; with pendingStart_ 100 and frame 150, 50 frames go.
  const qint64 drop = std::clamp<qint64>(frame - pendingStart_, 0, PendingFrames());
  pending_.erase(pending_.begin(), pending_.begin() + drop * kChannels);
  pendingStart_ += drop;
}

int CdAudioFile::Read(qint64 at, int frames, qint16* out) {
  // A read before the pending sound, or more than one second beyond it, cannot be served by
  // decoding forward and starts with a seek.
  if (at < pendingStart_ || at > pendingStart_ + PendingFrames() + kForwardDecodeFrames) SeekTo(at);
  int done = 0;
  while (done < frames) {
    const qint64 want = at + done;
    // More sound is decoded while the position is still unknown after a seek or the wanted frame
    // lies past what is pending.
    if (!placed_ || want >= pendingStart_ + PendingFrames()) {
      if (!DecodeMore()) break;
      if (want < pendingStart_) {
        SeekTo(0);  // the seek landed after the frame asked for: decode from the start
        if (!DecodeMore()) break;
      }
      // Pending sound is trimmed to start at the wanted frame, so a decode that lands early
      // converges on `want` over the loop.
      DropBefore(want);
      continue;
    }
    DropBefore(want);
    const int take = static_cast<int>(std::min<qint64>(frames - done, PendingFrames()));
    if (take <= 0) break;
    std::transform(pending_.begin(), pending_.begin() + take * kChannels,
                   out + static_cast<size_t>(done) * kChannels, ToSample);
    done += take;
  }
  // Frames handed out are dropped, so the next sequential Read finds its first frame at
  // pendingStart_ without seeking.
  DropBefore(at + done);
  return done;
}

}  // namespace qrv::media
