// Writes the ID3v1 record into an MP3 file in place, without ever harming the audio before it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "platform/system/FileCalls.h"
#include "platform/system/FileDescriptor.h"
#include "platform/text/NulTrim.h"
#include "tagsmith/MP3ID.h"

namespace qrv::tagsmith {
namespace {

sys::FileCalls& Calls() { return sys::FileCallsInUse(); }

using Fd = sys::FileDescriptor;

using MP3ID::WriteOutcome;

WriteOutcome Outcome(WriteOutcome::State state) { return {state, {}}; }

WriteOutcome SystemFailure(int error) {
  return {WriteOutcome::State::Failed, QString::fromLocal8Bit(std::strerror(error))};
}

// Writes all of `bytes` at `offset`; false with errno set otherwise (a short write sets EIO).
bool WriteAll(int fd, QByteArrayView bytes, off_t offset) {
  const ssize_t n = Calls().PWrite(fd, bytes.data(), static_cast<size_t>(bytes.size()), offset);
  if (n == bytes.size()) return true;
  if (n >= 0) errno = EIO;
  return false;
}

// Puts the file back as it was: the old last 128 bytes (when they were overwritten) and the old
// length (when bytes were appended), then syncs.
void PutBack(int fd, off_t length, QByteArrayView oldTail, bool replaced) {
  if (replaced) WriteAll(fd, oldTail, length - MP3ID::kId3v1Size);
  if (::ftruncate(fd, length) == 0) Calls().FSync(fd);
}

bool HoldsTag(QByteArrayView tail) { return text::NulTrim(tail.first(3)).trimmed() == "TAG"; }

}  // namespace

namespace MP3ID {

WriteOutcome TagWrite(const QString& path, QByteArrayView record) {
  if (path.trimmed().isEmpty() || record.size() != kId3v1Size)
    return Outcome(WriteOutcome::State::CannotOpen);
  const Fd fd(Calls().Open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC, 0));
  // a file another program holds locked is refused like one it opened without sharing; the
  // length is taken under the lock, so it is the length the tag is written against
  struct stat st {};
  if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || ::fstat(fd.get(), &st) != 0 ||
      !S_ISREG(st.st_mode))
    return Outcome(WriteOutcome::State::CannotOpen);

  const off_t length = st.st_size;
  if (length < kId3v1Size) return Outcome(WriteOutcome::State::TooShort);
  QByteArray tail(kId3v1Size, '\0');
  const ssize_t read = ::pread(fd.get(), tail.data(), kId3v1Size, length - kId3v1Size);
  if (read != kId3v1Size) return SystemFailure(read < 0 ? errno : EIO);

  const bool replace = HoldsTag(tail);
  const off_t at = replace ? length - kId3v1Size : length;
  if (!WriteAll(fd.get(), record, at) || Calls().FSync(fd.get()) != 0) {
    const int error = errno;
    PutBack(fd.get(), length, tail, replace);
    return SystemFailure(error);
  }
  return Outcome(WriteOutcome::State::Written);
}

}  // namespace MP3ID
}  // namespace qrv::tagsmith
