// Reads an MPEG audio (layers I-III) or WAVE file and delivers PCM in a chosen layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/FfmpegHandles.h"
#include "platform/mp3engine/AudioFormat.h"
#include "platform/mp3engine/Converter.h"

namespace qrv::mp3engine {

// The file's own audio parameters.
struct SourceParams {
  int rate = 0;         // sample rate in Hz
  int channels = 0;     // channel count
  int64_t bitRate = 0;  // bits per second (0 when unknown)
};

class Decoder {
 public:
  // Opens the file; false when it holds no MPEG audio or PCM stream we decode.
  bool Open(const std::string& path);
  const SourceParams& Source() const { return source_; }
  AVFormatContext* Format() const { return format_.get(); }

  // Sets the output: first converted to `reduced` (rate and channels chosen by the options),
  // then, when it differs, to `output`. False when the conversion cannot be set up.
  bool SetOutput(const AudioFormat& reduced, const AudioFormat& output);
  const AudioFormat& Output() const { return output_; }

  // Writes up to `frames` frames in the output layout to `dst`; returns how many (0 at the end).
  int Read(uint8_t* dst, int frames);
  // Moves to `seconds` exactly: decodes from the demuxer's seek point and drops up to the target.
  bool Seek(double seconds);
  bool AtEnd() const { return ended_ && pendingFrames() == 0; }
  // Once Read returns 0: true when the file could not be read to its end (a read error).
  bool ReadFailed() const;

 private:
  bool DecodeMore();
  void TakeFrame(const AVFrame& frame);
  void Finish();
  size_t pendingFrames() const;
  int64_t ToSamples(int64_t timestamp) const;

  media::FormatContextPtr format_;
  media::CodecContextPtr codec_;
  media::PacketPtr packet_;
  media::FramePtr frame_;
  int stream_ = -1;
  SourceParams source_;
  Converter first_;   // source -> reduced
  Converter second_;  // reduced -> output, when they differ
  bool twoStages_ = false;
  AudioFormat output_;
  std::vector<uint8_t> stage_;    // reduced audio between the two stages
  std::vector<uint8_t> pending_;  // converted audio not yet read
  size_t pendingPos_ = 0;         // bytes of pending_ already read
  bool draining_ = false;         // the demuxer ended; the decoder is being drained
  bool ended_ = false;            // nothing more will be decoded
  int64_t dropUntil_ = -1;        // source sample to drop up to after a seek, -1 when none
  int64_t nextSample_ = 0;        // source sample index of the next decoded frame
  int64_t startSamples_ = 0;      // time stamp of the first audible sample (encoder delay)
};

}  // namespace qrv::mp3engine
