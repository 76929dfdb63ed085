// A WAVE file's samples as float (see WaveStream.h).
#include "platform/mp3engine/WaveStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qrv::mp3engine {
namespace {

// Rates above this make ReadFormat fail. The cap also bounds BitRate and the size of a read
// buffer.
constexpr int kMaxRate = 768000;  // beyond any real sound: a damaged header
constexpr int kMaxChannels = 8;
constexpr uint16_t kPcm = 1, kFloat = 3, kALaw = 6, kMuLaw = 7, kExtensible = 0xFFFE;

// p[3] is widened before the shift, so a high bit lands in bit 31 of an unsigned value rather than
// in a signed int.
uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Reads exactly `bytes` at `offset`; the count read (short at the end of the file), -1 on error.
ssize_t ReadAt(int fd, void* dst, size_t bytes, int64_t offset) {
  size_t got = 0;
  while (got < bytes) {
    const ssize_t n = pread(fd, static_cast<uint8_t*>(dst) + got, bytes - got,
                            static_cast<off_t>(offset + static_cast<int64_t>(got)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

// After the XOR, bit 7 is the sign (set means positive), bits 4–6 are the exponent and bits 0–3
// the mantissa. Exponent 0 stays linear; higher exponents shift the mantissa up. For example, 0xD5
// becomes 0x80: exponent 0, magnitude 8, result 8/32768.
float ALaw(uint8_t v) {
  v ^= 0x55;
  const int exponent = (v >> 4) & 7;
  int magnitude = (v & 0x0F) << 4;
  magnitude = exponent == 0 ? magnitude + 8 : (magnitude + 0x108) << (exponent - 1);
  return ((v & 0x80) ? magnitude : -magnitude) / 32768.0f;
}

// The byte is complemented first; bit 7 set then means negative. For example, 0xFF becomes 0x00,
// whose magnitude is 0x84 − 0x84 = 0, giving 0.0.
float MuLaw(uint8_t v) {
  v = static_cast<uint8_t>(~v);
  const int exponent = (v >> 4) & 7;
  const int magnitude = ((((v & 0x0F) << 3) + 0x84) << exponent) - 0x84;
  return ((v & 0x80) ? -magnitude : magnitude) / 32768.0f;
}

}  // namespace

WaveStream::~WaveStream() {
  if (fd_ >= 0) ::close(fd_);
}

// Only the first 12 bytes are checked; the fmt and data chunks are not inspected.
bool WaveStream::LooksLikeWave(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  uint8_t head[12];
  const bool riff = ReadAt(fd, head, sizeof head, 0) == sizeof head &&
                    std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
  ::close(fd);
  return riff;
}

bool WaveStream::ReadFormat(const uint8_t* fmt, size_t size) {
  if (size < 16) return false;
  uint16_t tag = Le16(fmt);
  channels_ = Le16(fmt + 2);
  // Clamping to kMaxRate + 1 keeps a huge 32-bit rate from wrapping negative in the int. It still
  // fails the range check below.
  rate_ = static_cast<int>(std::min<uint32_t>(Le32(fmt + 4), kMaxRate + 1));
  blockAlign_ = Le16(fmt + 12);
  const int bits = Le16(fmt + 14);
  if (tag == kExtensible && size >= 26) tag = Le16(fmt + 24);  // the sub-format's first two bytes
  // Bits are rounded up to whole bytes, so 12-bit PCM takes 2 bytes and 24-bit takes 3. Integer
  // PCM of 8 bits or fewer is read as unsigned.
  sampleBytes_ = (bits + 7) / 8;
  switch (tag) {
    case kPcm:
      coding_ = bits <= 8 ? Coding::Unsigned8 : Coding::Signed;
      if (sampleBytes_ < 1 || sampleBytes_ > 4) return false;
      break;
    case kFloat:
      coding_ = Coding::Float;
      if (sampleBytes_ != 4 && sampleBytes_ != 8) return false;
      break;
    case kALaw:
    case kMuLaw:
      coding_ = tag == kALaw ? Coding::ALaw : Coding::MuLaw;
      sampleBytes_ = 1;
      break;
    default:
      return false;
  }
  // blockAlign_ may exceed the samples it holds; Read steps frames by blockAlign_ and reads
  // samples from the frame's start.
  return channels_ >= 1 && channels_ <= kMaxChannels && rate_ > 0 && rate_ <= kMaxRate &&
         blockAlign_ >= channels_ * sampleBytes_;
}

bool WaveStream::Open(const std::string& path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd_ < 0 || fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  uint8_t head[12];
  if (ReadAt(fd_, head, sizeof head, 0) != sizeof head || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0)
    return false;
  bool haveFormat = false;
  // Walks the chunks in file order. A data chunk met before any fmt chunk fails; chunks after the
  // data chunk are never read.
  for (int64_t at = 12; at + 8 <= st.st_size;) {
    uint8_t chunk[8];
    if (ReadAt(fd_, chunk, 8, at) != 8) return false;
    const uint32_t size = Le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // At most 64 bytes of fmt are read, which covers the extensible sub-format field. Skipping
      // uses the full chunk size below.
      std::vector<uint8_t> fmt(std::min<uint32_t>(size, 64));
      if (ReadAt(fd_, fmt.data(), fmt.size(), at + 8) != static_cast<ssize_t>(fmt.size()) ||
          !ReadFormat(fmt.data(), fmt.size()))
        return false;
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return false;
      dataOffset_ = at + 8;
      // a size beyond the file (a recording cut short, or a stream's 0xFFFFFFFF) ends with it
      const int64_t bytes = std::min<int64_t>(size, st.st_size - dataOffset_);
      // A trailing partial frame is dropped; for example, 10 bytes with blockAlign 4 gives 2
      // frames.
      frames_ = bytes / blockAlign_;
      return frames_ > 0;
    }
    // Chunks are padded to even length: a 17-byte chunk at 12 is followed by the next at 12 + 8 +
    // 17 + 1 = 38.
    at += 8 + static_cast<int64_t>(size) + (size & 1);
  }
  return false;
}

// 16-bit stereo at 44100 Hz gives 44100 × 2 × 2 × 8 = 1411200. A-law and mu-law count as 8 bits
// per sample.
int64_t WaveStream::BitRate() const { return int64_t{rate_} * channels_ * sampleBytes_ * 8; }

float WaveStream::Sample(const uint8_t* p) const {
  switch (coding_) {
    case Coding::Unsigned8:
      // Byte 0 gives −1.0, 128 gives 0.0 and 255 gives 127/128.
      return (p[0] - 128) / 128.0f;
    case Coding::ALaw:
      return ALaw(p[0]);
    case Coding::MuLaw:
      return MuLaw(p[0]);
    case Coding::Float: {
      if (sampleBytes_ == 4) {
        float f;
        std::memcpy(&f, p, 4);
        return f;
      }
      double d;
      std::memcpy(&d, p, 8);
      return static_cast<float>(d);
    }
    case Coding::Signed:
      break;
  }
  // the sample's bytes at the top of a 32-bit integer, scaled to -1..1
  uint32_t v = 0;
  // For 16-bit, bytes FF 7F become 0x7FFF0000, read as about 0.99997. For 24-bit, bytes 00 00 80
  // become 0x80000000, read as −1.0.
  for (int i = 0; i < sampleBytes_; ++i) v |= uint32_t{p[i]} << (8 * (4 - sampleBytes_ + i));
  return static_cast<float>(static_cast<int32_t>(v) / 2147483648.0);
}

// `dst` must have room for the returned frames × channels floats, interleaved. The result is 0 at
// the end, after a read error, and on every later call until Seek clears failed_.
int WaveStream::Read(uint8_t* dst, int frames) {
  const int64_t n = std::min<int64_t>(frames, frames_ - next_);
  if (fd_ < 0 || n <= 0 || failed_) return 0;
  raw_.resize(static_cast<size_t>(n) * blockAlign_);
  const ssize_t got = ReadAt(fd_, raw_.data(), raw_.size(), dataOffset_ + next_ * blockAlign_);
  if (got < 0) {
    failed_ = true;
    return 0;
  }
  const int whole = static_cast<int>(got / blockAlign_);
  // Lowering frames_ makes the next call return 0 instead of reading past the new end again.
  if (whole < n) frames_ = next_ + whole;  // the file shrank while open
  auto* out = reinterpret_cast<float*>(dst);
  for (int f = 0; f < whole; ++f) {
    const uint8_t* frame = raw_.data() + static_cast<size_t>(f) * blockAlign_;
    for (int c = 0; c < channels_; ++c)
      out[static_cast<size_t>(f) * channels_ + c] = Sample(frame + c * sampleBytes_);
  }
  next_ += whole;
  return whole;
}

bool WaveStream::Seek(int64_t frame) {
  if (fd_ < 0) return false;
  // An out-of-range frame is clamped rather than refused: −5 becomes 0, and a frame past the end
  // makes the next Read return 0. Clearing failed_ lets reading be retried after an error.
  next_ = std::clamp<int64_t>(frame, 0, frames_);
  failed_ = false;
  return true;
}

}  // namespace qrv::mp3engine
