// An MPEG audio stream decoded by libmpg123 (see MpegStream.h).
#include "platform/mp3engine/MpegStream.h"

#include <fcntl.h>
#include <mpg123.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

namespace qrv::mp3engine {
namespace {

// Frames decoded and dropped before a seek target, so that the output from the target on
// equals a decode from the start. A layer III frame takes its data from up to 511 (MPEG-1) or
// 255 (MPEG-2 and 2.5) bytes of the frames before it, and its sound depends on the frame
// before it. The count assumes the smallest frames the layout allows (the lowest bit rate,
// stereo side information and a check sum), so it holds for any bit rate, constant or variable.
int PrerollFrames(const mpg123_frameinfo2& info) {
  if (info.layer != 3) return 2;
  const bool mpeg1 = info.version == MPG123_1_0;
  const int frameSamples = mpeg1 ? 1152 : 576;
  const int reservoir = mpeg1 ? 511 : 255;
  const int lowestBitRate = mpeg1 ? 32000 : 8000;
  const long rate = std::max<long>(info.rate, 1);
  const int smallestFrame = static_cast<int>(frameSamples / 8 * lowestBitRate / rate);  // bytes
  const int overhead = 4 + 2 + (mpeg1 ? 32 : 17);  // header, check sum, side information
  const int smallestData = std::max(1, smallestFrame - overhead);
  return (reservoir + smallestData - 1) / smallestData + 2;
}

bool LibraryReady() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = mpg123_init() == MPG123_OK; });
  return ready;
}

bool KnownRate(long rate) {
  const long* rates = nullptr;
  size_t count = 0;
  mpg123_rates(&rates, &count);
  return std::find(rates, rates + count, rate) != rates + count;
}

}  // namespace

MpegStream::MpegStream() = default;

MpegStream::~MpegStream() { Close(); }

void MpegStream::Close() {
  if (handle_) {
    mpg123_close(handle_);
    mpg123_delete(handle_);
    handle_ = nullptr;
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool MpegStream::CanDownSample(int rate, int downSample) {
  return downSample == 0 || (downSample > 0 && downSample <= 2 && KnownRate(rate >> downSample));
}

// Flags and the one encoding we take; every rate and both channel counts are allowed until the
// first frame tells which the file has.
bool MpegStream::Configure(const Options& options) {
  const long flags =
      MPG123_GAPLESS | MPG123_QUIET | MPG123_FORCE_SEEKABLE | (options.mono ? MPG123_MONO_MIX : 0);
  const int encoding =
      options.sample == SampleType::Float ? MPG123_ENC_FLOAT_32 : MPG123_ENC_SIGNED_16;
  if (mpg123_param2(handle_, MPG123_ADD_FLAGS, flags, 0.0) != MPG123_OK) return false;
  if (mpg123_param2(handle_, MPG123_DOWN_SAMPLE, options.downSample, 0.0) != MPG123_OK)
    return false;
  if (mpg123_format_none(handle_) != MPG123_OK) return false;
  const long* rates = nullptr;
  size_t count = 0;
  mpg123_rates(&rates, &count);
  for (size_t i = 0; i < count; ++i)
    mpg123_format(handle_, rates[i], MPG123_MONO | MPG123_STEREO, encoding);
  return true;
}

bool MpegStream::Open(const std::string& path, const Options& options, bool measure) {
  Close();
  path_ = path;
  options_ = options;
  if (!LibraryReady() || !Start()) return false;
  const long rate = format_.rate;
  const int channels = format_.channels;
  struct stat st {};
  fstat(fd_, &st);
  mpg123_frameinfo2 info{};
  mpg123_info2(handle_, &info);
  // The index of every frame gives the exact length (gapless: the encoder's delay and padding
  // not counted). It moves the decoder back to the start in a way that changes the first
  // frames' rounding, so the stream is started afresh after it.
  if (measure) {
    if (mpg123_scan(handle_) != MPG123_OK) return false;
    frames_ = mpg123_length(handle_);
    if (frames_ <= 0 || !Start() || format_.rate != rate || format_.channels != channels)
      return false;
  } else {
    frames_ = std::max<int64_t>(0, mpg123_length(handle_));
  }
  if (info.vbr == MPG123_CBR && info.bitrate > 0)
    bitRate_ = int64_t{info.bitrate} * 1000;
  else
    MeasureBitRate(st.st_size);
  return true;
}

// Opens the file from its start; the first frame decides the layout.
bool MpegStream::Start() {
  Close();
  failed_ = ended_ = false;
  fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return false;
  struct stat st {};
  if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  handle_ = mpg123_new(nullptr, nullptr);
  if (!handle_ || !Configure(options_) || mpg123_open_fd(handle_, fd_) != MPG123_OK) return false;
  long rate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_getformat(handle_, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
      channels < 1 || channels > 2)
    return false;
  // From here on the layout stays: a later frame of another channel count is converted to it.
  mpg123_format_none(handle_);
  mpg123_format(handle_, rate, channels, encoding);
  format_ = AudioFormat{static_cast<int>(rate), channels, options_.sample};
  mpg123_frameinfo2 info{};
  if (mpg123_info2(handle_, &info) == MPG123_OK)
    mpg123_param2(handle_, MPG123_PREFRAMES, PrerollFrames(info), 0.0);
  return true;
}

// The average over the whole file: its bytes over its length.
void MpegStream::MeasureBitRate(int64_t fileBytes) {
  const double seconds = static_cast<double>(frames_) / std::max(format_.rate, 1);
  bitRate_ = seconds > 0 ? static_cast<int64_t>(fileBytes * 8 / seconds) : 0;
}

int MpegStream::Read(uint8_t* dst, int frames) {
  if (!handle_ || ended_ || frames <= 0) return 0;
  const size_t frameBytes = static_cast<size_t>(format_.BytesPerFrame());
  size_t filled = 0;
  const size_t want = frameBytes * static_cast<size_t>(frames);
  while (filled < want) {
    size_t done = 0;
    const int rc = mpg123_read(handle_, dst + filled, want - filled, &done);
    filled += done;
    if (rc == MPG123_OK || rc == MPG123_NEW_FORMAT) continue;
    if (rc == MPG123_ERR && mpg123_errcode(handle_) == MPG123_ERR_READER) failed_ = true;
    ended_ = true;  // the end, or a stream that cannot be decoded further
    break;
  }
  return static_cast<int>(filled / frameBytes);
}

// The start is a fresh open, so that playing again gives the very samples of the first time.
bool MpegStream::Seek(int64_t frame) {
  if (!handle_) return false;
  if (frame <= 0) return Start();
  failed_ = false;
  ended_ = false;
  return mpg123_seek(handle_, static_cast<off_t>(frame), SEEK_SET) >= 0;
}

}  // namespace qrv::mp3engine
