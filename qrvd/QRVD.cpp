// Numeric helper routines of the player, exported unmangled.
#include "qrvd/QRVD.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace {

constexpr int32_t kVersion = 120;
constexpr int32_t kCheckValue = 0x51525644;  // "QRVD"
constexpr size_t kTextBuffer = 256;
constexpr int kBlock = 256;

int32_t Wrap(uint32_t v) { return static_cast<int32_t>(v); }
int32_t WrapAdd(int32_t a, int32_t b) {
  return Wrap(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrapSub(int32_t a, int32_t b) {
  return Wrap(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapMul(int32_t a, int32_t b) {
  return Wrap(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Truncating division that never traps: a zero divisor gives 0, INT_MIN / -1 wraps to INT_MIN.
int32_t SafeDiv(int32_t a, int32_t d) {
  if (d == 0) return 0;
  if (d == -1) return WrapSub(0, a);
  return a / d;
}

// Non-negative in place; the most negative integer stays as it is.
void MakeNonNegative(int32_t& v) {
  if (v <= 0) v = WrapSub(0, v);
}

// Writes all bytes, going on after a short write; false on a failed one.
bool WriteAll(int fd, const char* bytes, size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

extern "C" {

int32_t DLLVER() { return kVersion; }

int32_t TIMEMIN(int32_t s) { return s / 60; }

int32_t TIMESEC(int32_t s, int32_t m) { return WrapSub(s, WrapMul(m, 60)); }

int32_t MP3EXP(int32_t a) { return WrapMul(a, 1000); }

int32_t EXPORT(int32_t a, int32_t b) { return WrapSub(a, b); }

int32_t SPDANZ(int32_t a, int32_t b) { return WrapSub(a, b); }

int32_t RERGB(int32_t* red, int32_t* green, int32_t* blue, int32_t colour) {
  const int32_t low = colour % 65536;
  if (red) *red = low % 256;
  if (green) *green = low / 256;
  if (blue) *blue = colour / 65536;
  return 1;
}

int32_t MULTIEx(const int32_t* values) {
  if (!values) return 0;
  int32_t r = values[0];
  for (int i = 1; i < kBlock; ++i)
    if (values[i] >= r) r = values[i];
  return r;
}

int32_t QRVCLT(int32_t* values, int32_t d) {
  if (!values) return 0;
  int32_t sum = 0;
  for (int i = 0; i < kBlock; ++i) {
    MakeNonNegative(values[i]);
    sum = WrapAdd(sum, values[i]);
  }
  return SafeDiv(sum, d);
}

int32_t QRVCLT2(int32_t* values, int32_t /*unused*/, int32_t d, int32_t* out1, int32_t* out2) {
  if (!values) return 0;
  MakeNonNegative(values[0]);
  if (out1) *out1 = SafeDiv(values[0], d);
  if (out2) *out2 = SafeDiv(0, d);
  return 0;
}

int32_t CSVSAVE(const char* path, const char* text) {
  if (!path || !text) return 1;
  const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return 1;
  const size_t length = strnlen(text, kTextBuffer - 1);
  struct stat before {};
  const bool regular = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
  bool written = WriteAll(fd, text, length) && (!regular || ::fdatasync(fd) == 0);
  // a failed append (a full disk) leaves the file as it was, not with part of the text
  if (!written && regular && ::ftruncate(fd, before.st_size) == 0) ::fdatasync(fd);
  written = ::close(fd) == 0 && written;
  return written ? 0 : 1;
}

int32_t DLLLoad(int32_t a) { return a == kCheckValue ? 1 : 0; }

}  // extern "C"
