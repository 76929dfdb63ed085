// Writes 16-bit PCM to a WAVE file, from one or more threads at known frame positions.
#include "platform/mp3engine/WaveFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace qrv::mp3engine {
namespace {

// A WAVE header of this size always comes first, so frame data starts at byte 44 and every data
// offset is computed from it.
constexpr uint64_t kHeaderBytes = 44;
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - 36;  // what a RIFF size field can say

// Stores least significant byte first, as the RIFF format requires; 0x12345678 becomes 78 56 34
// 12.
void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

// Uses pwrite at an explicit offset, so no shared file position is moved and several threads can
// write separate ranges at once. It retries after EINTR and continues after partial writes; a
// zero-byte write or an error gives false.
bool WriteAll(int fd, const void* data, size_t bytes, uint64_t offset) {
  const auto* p = static_cast<const uint8_t*>(data);
  while (bytes > 0) {
    const ssize_t n = pwrite(fd, p, bytes, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    bytes -= static_cast<size_t>(n);
    offset += static_cast<uint64_t>(n);
  }
  return true;
}

}  // namespace

WaveFileWriter::~WaveFileWriter() {
  if (fd_ >= 0) close(fd_);
}

bool WaveFileWriter::Create(const std::string& path, int rate, int channels) {
  fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) return false;
  path_ = path;
  rate_ = rate;
  channels_ = channels;
  return WriteHeader(0);
}

// Frame `at` lies at byte 44 + at × channels × 2; for stereo, frame 1000 starts at byte 4044. A
// range ending past what the header's size field can hold is refused before anything is written.
bool WaveFileWriter::WriteAt(uint64_t at, const int16_t* frames, size_t count) {
  const uint64_t frameBytes = static_cast<uint64_t>(channels_) * 2;
  if (fd_ < 0 || (at + count) * frameBytes > kMaxDataBytes) return false;
  return WriteAll(fd_, frames, count * frameBytes, kHeaderBytes + at * frameBytes);
}

// ftruncate cuts off any bytes beyond `frames`, so the file holds exactly what the header
// describes. The descriptor is closed and reset even when the header write failed, so the
// destructor never closes it twice.
bool WaveFileWriter::Finish(uint64_t frames) {
  if (fd_ < 0) return false;
  const bool ok = WriteHeader(frames) &&
                  ftruncate(fd_, static_cast<off_t>(kHeaderBytes + frames * channels_ * 2)) == 0;
  const bool closed = close(fd_) == 0;
  fd_ = -1;
  return ok && closed;
}

void WaveFileWriter::Discard() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  // Clearing the path afterwards keeps a second Discard from unlinking a file of the same name
  // again.
  if (!path_.empty()) unlink(path_.c_str());
  path_.clear();
}

// For 44100 Hz stereo and 44100 frames: blockAlign is 4, data is 176400, the RIFF size (file size
// minus 8) is 176436 and the byte rate is 176400. Capping `data` keeps 36 + data within 32 bits.
bool WaveFileWriter::WriteHeader(uint64_t frames) {
  const uint32_t blockAlign = static_cast<uint32_t>(channels_) * 2;
  const uint32_t data =
      static_cast<uint32_t>(std::min<uint64_t>(frames * blockAlign, kMaxDataBytes));
  std::array<uint8_t, kHeaderBytes> h{};
  std::memcpy(&h[0], "RIFF", 4);
  Put32(&h[4], 36 + data);
  std::memcpy(&h[8], "WAVEfmt ", 8);
  Put32(&h[16], 16);
  Put16(&h[20], 1);  // PCM
  Put16(&h[22], static_cast<uint16_t>(channels_));
  Put32(&h[24], static_cast<uint32_t>(rate_));
  Put32(&h[28], static_cast<uint32_t>(rate_) * blockAlign);
  Put16(&h[32], static_cast<uint16_t>(blockAlign));
  Put16(&h[34], 16);
  std::memcpy(&h[36], "data", 4);
  Put32(&h[40], data);
  return WriteAll(fd_, h.data(), h.size(), 0);
}

}  // namespace qrv::mp3engine
