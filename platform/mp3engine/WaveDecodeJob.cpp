// Decodes a whole file to a WAVE file on worker threads, with progress and cancel.
#include "platform/mp3engine/WaveDecodeJob.h"

namespace qrv::mp3engine {
namespace {

constexpr int kChunkFrames = 16384;

}  // namespace

WaveDecodeJob::~WaveDecodeJob() { Cancel(); }

bool WaveDecodeJob::Start(std::vector<std::unique_ptr<Decoder>> decoders, int64_t splitFrame,
                          const std::string& outputPath) {
  if (decoders.empty()) return false;
  const AudioFormat& out = decoders.front()->Output();
  if (!writer_.Create(outputPath, out.rate, out.channels)) {
    writer_.Discard();  // created, but not even its header could be written
    return false;
  }
  rate_ = std::max(out.rate, 1);
  const bool split = decoders.size() == 2 && splitFrame > 0;
  for (size_t i = 0; i < (split ? 2u : 1u); ++i) {
    auto part = std::make_unique<Part>();
    part->decoder = std::move(decoders[i]);
    part->from = i == 0 ? 0 : splitFrame;
    part->limit = split && i == 0 ? splitFrame : -1;
    if (part->from > 0 && !part->decoder->Seek(static_cast<double>(part->from) / rate_)) {
      part->limit = 0;  // cannot reach the second half: the first part will not stop early
      parts_.front()->limit = -1;
    }
    parts_.push_back(std::move(part));
  }
  running_ = static_cast<int>(parts_.size());
  for (auto& part : parts_) workers_.emplace_back(&WaveDecodeJob::Run, this, std::ref(*part));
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
  for (auto& worker : workers_)
    if (worker.joinable()) worker.join();
}

int WaveDecodeJob::SecondsDone() const {
  int64_t frames = 0;
  for (const auto& part : parts_) frames += part->done;
  return static_cast<int>(frames / rate_);
}

void WaveDecodeJob::Run(Part& part) {
  const int channels = part.decoder->Output().channels;
  std::vector<int16_t> buffer(static_cast<size_t>(kChunkFrames) * channels);
  while (!cancel_ && !failed_) {
    int64_t want = kChunkFrames;
    if (part.limit >= 0) want = std::min<int64_t>(want, part.limit - part.done);
    if (want <= 0) break;
    const int n =
        part.decoder->Read(reinterpret_cast<uint8_t*>(buffer.data()), static_cast<int>(want));
    if (n <= 0) {
      if (part.decoder->ReadFailed()) failed_ = true;  // the rest of the input is lost
      break;
    }
    if (!writer_.WriteAt(static_cast<uint64_t>(part.from + part.done), buffer.data(), n)) {
      failed_ = true;
      break;
    }
    part.done += n;
  }
  part.decoder.reset();  // the decoder's memory goes as soon as the part is done
  --running_;
}

// Writes the header once every worker has stopped: the data runs to the end of the last part
// written (a first part that stopped short leaves silence before the second part). A file
// whose reading or writing failed is removed instead. True when the file is complete.
bool WaveDecodeJob::FinishFile() {
  if (finished_ || parts_.empty()) return complete_;
  finished_ = true;
  if (failed_) {
    writer_.Discard();
    return complete_ = false;
  }
  int64_t frames = 0;
  for (const auto& part : parts_) {
    if (part->done > 0) frames = std::max<int64_t>(frames, part->from + part->done);
  }
  // A first part that ended before the split (the file is shorter than measured) and an
  // empty second part: the data is the first part alone.
  complete_ = writer_.Finish(static_cast<uint64_t>(frames));
  if (!complete_) writer_.Discard();
  return complete_;
}

}  // namespace qrv::mp3engine
