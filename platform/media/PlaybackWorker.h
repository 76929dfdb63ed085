// The decoder thread of a media playback: reads packets, decodes sound into the ring and pictures
// into the frame queue, and shows each picture when the clock reaches it.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/media/AudioDecoder.h"
#include "platform/media/Demuxer.h"
#include "platform/media/PlaybackShared.h"
#include "platform/media/VideoDecoder.h"

namespace qrv::media {

class PlaybackWorker {
 public:
  // Takes over an open demuxer; `latencyMs` is how long the output holds sound before it is
  // heard (pictures wait for it).
  PlaybackWorker(std::unique_ptr<Demuxer> demuxer, std::shared_ptr<PlaybackShared> shared,
                 double latencyMs);
  ~PlaybackWorker();  // stops and joins the thread
  PlaybackWorker(const PlaybackWorker&) = delete;
  PlaybackWorker& operator=(const PlaybackWorker&) = delete;

  // Opens the decoders; false when no stream can be decoded.
  bool OpenDecoders();
  void Start();

 private:
  void Run();
  bool WantsAudio() const;  // with the lock held
  bool WantsVideo() const;  // with the lock held
  void PresentLocked();
  std::chrono::milliseconds IdleWait() const;  // with the lock held

  void Seek(double targetMs);
  bool ReadPacket();
  bool StepAudio();
  bool StepVideo();
  void TrimForSeek(AudioChunk* chunk);
  void AcceptFrame(VideoFrame frame);
  void EndVideo();
  void EndAudio();

  std::unique_ptr<Demuxer> demuxer_;
  std::shared_ptr<PlaybackShared> shared_;
  const double latencyMs_;
  std::thread thread_;

  // Decoder-thread state.
  AudioDecoder audio_;
  VideoDecoder video_;
  PacketPtr packet_ = MakePacket();
  std::deque<PacketPtr> audioPackets_;  // read but not yet decoded
  std::deque<PacketPtr> videoPackets_;
  size_t queuedBytes_ = 0;     // size of both packet queues
  bool demuxEnded_ = false;    // the file has no more packets
  bool audioDrained_ = false;  // the audio decoder was told the stream ended
  bool videoDrained_ = false;
  bool audioDone_ = false;  // every sound of this generation was handed over
  bool videoDone_ = false;
  quint64 generation_ = 0;      // seek generation the decoded data belongs to
  std::vector<float> pending_;  // decoded sound that did not fit into the ring yet
  size_t pendingOffset_ = 0;    // samples of pending_ already handed over
  double audioNextMs_ = -1.0;   // time of the next decoded sound when it has none
  bool audioSkipping_ = false;  // sound before audioTargetMs_ is dropped (after a seek)
  double audioTargetMs_ = 0.0;
  bool videoSkipping_ = false;  // pictures before videoTargetMs_ are dropped
  double videoTargetMs_ = 0.0;
  std::optional<VideoFrame> candidate_;  // last dropped picture, shown if nothing later comes
};

}  // namespace qrv::media
