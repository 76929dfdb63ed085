// The vbww_* C routines over one encode job at a time, guarded by one lock.
#include "platform/vbwav2wma/vbwav2wma.h"

#include <QByteArray>
#include <memory>
#include <mutex>

#include "platform/text/CodePage.h"
#include "platform/vbwav2wma/EncodeJob.h"

namespace {

// Function-local statics are created on first call, thread-safely; this one mutex serializes every
// vbww_* routine.
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

// Resetting or replacing this pointer destroys the old job, whose destructor stops and joins its
// worker.
std::unique_ptr<qrv::vbww::EncodeJob>& Job() {
  static std::unique_ptr<qrv::vbww::EncodeJob> job;
  return job;
}

// A NUL-terminated CP932 text of a fixed field, as UTF-8.
std::string FieldText(const char* field, std::size_t size) {
  // The length stops at the first NUL or at the field's size, so a field without a NUL is read
  // only within its bytes. The text is then converted from CP932 and trimmed.
  const QByteArray bytes(field, static_cast<qsizetype>(qstrnlen(field, size)));
  return qrv::text::Cp932ToUtf8(bytes).trimmed().toStdString();
}

bool Acceptable(const VbwwEncodeOption& option) {
  return option.bitRate >= 16 && option.bitRate <= 320 && option.sampleRate >= 8000 &&
         option.sampleRate <= 48000 && (option.channels == 1 || option.channels == 2) &&
         option.reserved == 0;
}

qrv::vbww::AsfTexts TextsOf(const VbwwEncodeOption& option) {
  // With writeTexts 0, all five texts are empty, and AsfSink leaves empty texts out.
  if (option.writeTexts == 0) return {};
  return {FieldText(option.title, sizeof option.title),
          FieldText(option.author, sizeof option.author),
          FieldText(option.copyright, sizeof option.copyright),
          FieldText(option.description, sizeof option.description),
          FieldText(option.rating, sizeof option.rating)};
}

}  // namespace

extern "C" {

void vbww_init(void) { qrv::media::QuietFfmpegLog(); }

void vbww_free(void) {
  const std::lock_guard guard(Lock());
  Job().reset();
}

int32_t vbww_encodeOpen(const char* inputFileName, const char* outputFileName, VbwwInfoRecord* info,
                        const VbwwEncodeOption* option) {
  // The record is cleared first, so a refused call leaves all zeros in it.
  if (info != nullptr) *info = VbwwInfoRecord{};
  if (inputFileName == nullptr || outputFileName == nullptr || option == nullptr ||
      !Acceptable(*option))
    return 0;
  const std::lock_guard guard(Lock());
  // The previous job is stopped and released before the new output is created. After a failed
  // Open, Job() stays empty and vbww_encodeStart returns 0.
  Job().reset();
  qrv::media::QuietFfmpegLog();
  auto job = std::make_unique<qrv::vbww::EncodeJob>();
  const qrv::vbww::AsfFormat format{option->bitRate, option->sampleRate, option->channels};
  if (!job->Open(inputFileName, outputFileName, format, TextsOf(*option))) return 0;
  if (info != nullptr) {
    const qrv::vbww::WaveSource& source = job->Source();
    *info = VbwwInfoRecord{source.SampleRate(), source.Layout().nb_channels, source.BitsPerSample(),
                           static_cast<int32_t>(source.TotalMs())};
  }
  // The job is published only after Open succeeded; a failed one is destroyed when the function
  // returns.
  Job() = std::move(job);
  return 1;
}

int32_t vbww_encodeStart(void) {
  const std::lock_guard guard(Lock());
  if (!Job()) return 0;
  Job()->Start();
  return 1;
}

int32_t vbww_getEncodeState(int32_t* progress) {
  const std::lock_guard guard(Lock());
  // Without a started job, `progress` is left untouched.
  if (!Job() || !Job()->Started()) return 2;
  if (progress != nullptr) *progress = Job()->ProgressMs();
  // The worker clears running_ as the last step of Run, after finishing or discarding the file.
  return Job()->Running() ? 1 : 0;
}

void vbww_encodeStop(void) {
  const std::lock_guard guard(Lock());
  // Stop joins the worker while holding the lock, so other calls wait until the encode has ended.
  if (Job()) Job()->Stop();
}

}  // extern "C"
