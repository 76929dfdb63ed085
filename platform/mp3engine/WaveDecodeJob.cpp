// Decodes a whole file to a WAVE file on a worker thread, with progress and cancel.
#include "platform/mp3engine/WaveDecodeJob.h"

#include <algorithm>
#include <vector>

namespace qrv::mp3engine {
namespace {

constexpr int kChunkFrames = 16384;

}  // namespace

WaveDecodeJob::~WaveDecodeJob() { Cancel(); }

bool WaveDecodeJob::Start(std::unique_ptr<Decoder> decoder, const std::string& outputPath) {
  if (!decoder) return false;
  const AudioFormat& out = decoder->Output();
  if (!writer_.Create(outputPath, out.rate, out.channels)) {
    writer_.Discard();  // created, but not even its header could be written
    return false;
  }
  rate_ = std::max(out.rate, 1);
  decoder_ = std::move(decoder);
  started_ = true;
  running_ = true;
  worker_ = std::thread(&WaveDecodeJob::Run, this);
  return true;
}

void WaveDecodeJob::Cancel() {
  cancel_ = true;
  Join();
  FinishFile();
}

bool WaveDecodeJob::Complete() {
  Join();
  return FinishFile();
}

void WaveDecodeJob::Join() {
  if (worker_.joinable()) worker_.join();
}

int WaveDecodeJob::SecondsDone() const { return static_cast<int>(done_ / rate_); }

// One straight decode from the start to the end of the file.
void WaveDecodeJob::Run() {
  const int channels = decoder_->Output().channels;
  std::vector<int16_t> buffer(static_cast<size_t>(kChunkFrames) * channels);
  while (!cancel_) {
    const int n = decoder_->Read(reinterpret_cast<uint8_t*>(buffer.data()), kChunkFrames);
    if (n <= 0) {
      if (decoder_->ReadFailed()) failed_ = true;  // the rest of the input is lost
      break;
    }
    if (!writer_.WriteAt(static_cast<uint64_t>(done_), buffer.data(), static_cast<size_t>(n))) {
      failed_ = true;
      break;
    }
    done_ += n;
  }
  decoder_.reset();  // the decoder's memory goes as soon as the decode is done
  running_ = false;
}

// Writes the header once the worker has stopped; a file whose reading or writing failed is
// removed instead. True when the file is complete.
bool WaveDecodeJob::FinishFile() {
  if (finished_ || !started_) return complete_;
  finished_ = true;
  if (failed_) {
    writer_.Discard();
    return complete_ = false;
  }
  complete_ = writer_.Finish(static_cast<uint64_t>(done_));
  if (!complete_) writer_.Discard();
  return complete_;
}

}  // namespace qrv::mp3engine
