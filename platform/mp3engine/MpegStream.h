// An MPEG audio stream (layers I-III, MPEG 1, 2 and 2.5, free format) decoded by libmpg123:
// gapless (the encoder delay and padding of a LAME/Info header are cut), exact length from a
// scan of every frame, exact seek through the frame index with pre-roll for the bit reservoir.
#pragma once

#include <string>

#include "platform/mp3engine/PcmStream.h"

struct mpg123_handle_struct;

namespace qrv::mp3engine {

class MpegStream final : public PcmStream {
 public:
  struct Options {
    int downSample = 0;  // 0 full rate, 1 half, 2 quarter (decoded at that rate)
    bool mono = false;   // mix the channels to one
    SampleType sample = SampleType::Float;
    bool operator==(const Options&) const = default;
  };

  MpegStream();
  ~MpegStream() override;
  MpegStream(const MpegStream&) = delete;
  MpegStream& operator=(const MpegStream&) = delete;

  // Opens the file of exactly this name; false when no MPEG audio frame in it decodes. With
  // `measure`, every frame is indexed first, so that Frames() is exact.
  bool Open(const std::string& path, const Options& options, bool measure);
  // True when libmpg123 can decode a file of `rate` at that rate divided by 2^`downSample`.
  static bool CanDownSample(int rate, int downSample);

  AudioFormat Format() const override { return format_; }
  int64_t Frames() const override { return frames_; }
  int64_t BitRate() const override { return bitRate_; }
  int Read(uint8_t* dst, int frames) override;
  bool Seek(int64_t frame) override;
  bool Failed() const override { return failed_; }
  const Options& Opened() const { return options_; }

 private:
  void Close();
  bool Configure(const Options& options);
  bool Start();
  void MeasureBitRate(int64_t fileBytes);

  std::string path_;
  mpg123_handle_struct* handle_ = nullptr;
  int fd_ = -1;
  Options options_;
  AudioFormat format_;
  int64_t frames_ = 0;
  int64_t bitRate_ = 0;
  bool failed_ = false;
  bool ended_ = false;
};

}  // namespace qrv::mp3engine
