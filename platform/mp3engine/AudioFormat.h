// A PCM layout: rate, channels and sample format, as the decoder produces it.
#pragma once

extern "C" {
#include <libavutil/samplefmt.h>
}

namespace qrv::mp3engine {

struct AudioFormat {
  int rate = 0;                               // frames per second
  int channels = 0;                           // 1 or 2, interleaved
  AVSampleFormat sample = AV_SAMPLE_FMT_FLT;  // packed (interleaved) sample format

  int BytesPerFrame() const { return channels * av_get_bytes_per_sample(sample); }
  bool operator==(const AudioFormat&) const = default;
};

}  // namespace qrv::mp3engine
