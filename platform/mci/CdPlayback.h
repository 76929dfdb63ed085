// Plays a range of CD sectors through the shared audio output: a feeder thread reads and converts
// the 44.1 kHz sectors, Render() hands them out and counts the position.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/audio/AudioOutput.h"
#include "platform/mci/CdDisc.h"
#include "platform/media/SampleRing.h"

namespace qrv::mci {

class CdPlayback final : public audio::AudioSource {
 public:
  // `disc` must outlive this object.
  CdPlayback(CdDisc* disc, audio::DeviceFormat format);
  ~CdPlayback() override;  // ends the feeder thread
  CdPlayback(const CdPlayback&) = delete;
  CdPlayback& operator=(const CdPlayback&) = delete;

  int Render(float* out, int frames) override;  // audio thread

  // Plays sectors [from, to).
  void Play(qint64 from, qint64 to);
  // Goes on where Stop() held (false when there is nothing left of the last range).
  bool Continue();
  void Stop();
  // Moves to `sector` without playing.
  void Locate(qint64 sector);

  qint64 Position() const;  // sector
  qint64 EndSector() const;
  bool IsPlaying() const;

 private:
  void Feed();
  bool NeedsDataLocked() const;
  qint64 PositionLocked() const;

  CdDisc* const disc_;
  const audio::DeviceFormat format_;

  mutable std::mutex mutex_;      // guards everything below
  std::condition_variable wake_;  // wakes the feeder
  media::SampleRing ring_;        // converted sound waiting for the output
  quint64 generation_ = 0;        // counts Play/Locate; older data is dropped
  qint64 fromSector_ = 0;         // start of the range
  qint64 toSector_ = 0;           // end of the range (exclusive)
  qint64 readSector_ = 0;         // next sector the feeder reads
  qint64 consumedFrames_ = 0;     // output frames Render handed out since fromSector_
  bool fedAll_ = true;            // the whole range is in the ring
  bool playing_ = false;
  bool finished_ = false;  // the range played to its end
  bool quit_ = false;
  std::thread feeder_;  // started last
};

}  // namespace qrv::mci
