// Whole-file access over POSIX calls: errno tells a missing file from a locked one, and a folder
// that refuses new files from a file that refuses writes.
#include "platform/profile/WholeFile.h"
#include "platform/system/FileCalls.h"
#include "platform/system/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace qrv::profile {
namespace {

sys::FileCalls& Calls() { return sys::FileCallsInUse(); }

using Fd = sys::FileDescriptor;

QString Reason(int error) { return qt_error_string(error); }

QString NotRegularReason() { return QStringLiteral("通常のファイルではありません。"); }

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

int OpenFile(const QString& path, int flags, mode_t mode = 0) {
  const QByteArray native = Native(path);
  int fd;
  do {
    fd = Calls().Open(native.constData(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Reads from the descriptor to its end; false with errno set on failure.
bool ReadAll(int fd, QByteArray& out) {
  char buffer[16384];
  for (;;) {
    const ssize_t n = Calls().Read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n > 0) {
      out.append(buffer, n);
    } else if (errno != EINTR) {
      return false;
    }
  }
}

// Writes all bytes from `offset` on; false with errno set on failure.
bool WriteAllAt(int fd, QByteArrayView bytes, off_t offset) {
  const char* p = bytes.data();
  size_t left = static_cast<size_t>(bytes.size());
  while (left > 0) {
    const ssize_t n = Calls().PWrite(fd, p, left, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
    offset += n;
  }
  return true;
}

// The file a write changes: the end of a chain of symbolic links, else the path itself.
QString WriteTarget(const QString& path) {
  QString target = path;
  for (int depth = 0; depth < 40; ++depth) {
    const QFileInfo info(target);
    if (!info.isSymLink()) break;
    target = info.symLinkTarget();
  }
  return target;
}

// Errors by which a folder refuses a new file or a rename while its files may still be written.
bool FolderRefuses(int error) {
  return error == EACCES || error == EPERM || error == EROFS || error == EBUSY;
}

enum class Step { Done, FolderRefused, Failed };
struct Attempt {
  Step step;
  int error = 0;
};

// A new temporary file beside `target`; -1 with errno set when none can be created.
int CreateTemp(const QString& target, QString& name) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = target + QStringLiteral(".tmp") +
           QString::number(QRandomGenerator::global()->generate(), 36);
    const int fd = OpenFile(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Best effort: makes a rename in the folder of `target` durable.
void SyncFolder(const QString& target) {
  const int fd = ::open(Native(QFileInfo(target).absolutePath()).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

Attempt ReplaceThroughTemp(const QString& target, QByteArrayView bytes, const struct stat* old) {
  QString tempName;
  Fd fd(CreateTemp(target, tempName));
  if (!fd.valid()) return {FolderRefuses(errno) ? Step::FolderRefused : Step::Failed, errno};
  const QByteArray temp = Native(tempName);
  const auto fail = [&](int error) {
    ::unlink(temp.constData());
    return Attempt{Step::Failed, error};
  };
  // the replacement keeps the file's permissions where the file system has them
  if (old) ::fchmod(fd.get(), old->st_mode & 07777);
  if (!WriteAllAt(fd.get(), bytes, 0) || Calls().DataSync(fd.get()) != 0 || !fd.Close())
    return fail(errno);
  if (Calls().Rename(temp.constData(), Native(target).constData()) != 0) {
    const int error = errno;
    ::unlink(temp.constData());
    return {FolderRefuses(error) ? Step::FolderRefused : Step::Failed, error};
  }
  SyncFolder(target);
  return {Step::Done};
}

Attempt RewriteInPlace(const QString& target, QByteArrayView bytes) {
  Fd fd(OpenFile(target, O_RDWR));
  if (!fd.valid()) return {Step::Failed, errno};
  QByteArray old;  // kept to put back when the write fails part way
  if (!ReadAll(fd.get(), old)) return {Step::Failed, errno};
  if (bytes.size() > old.size()) {
    // a full disk fails here, before the old content is touched
    const int error = ::posix_fallocate(fd.get(), 0, bytes.size());
    if (error != 0 && error != EOPNOTSUPP && error != EINVAL) {
      // an emulated reservation may have grown the file: give it back its old length
      const bool restored = ::ftruncate(fd.get(), old.size()) == 0;
      Q_UNUSED(restored);
      return {Step::Failed, error};
    }
  }
  if (WriteAllAt(fd.get(), bytes, 0) && ::ftruncate(fd.get(), bytes.size()) == 0 &&
      Calls().DataSync(fd.get()) == 0)
    return {Step::Done};
  const int error = errno;
  // the old content back, and the old length even when that write fails too (the reservation
  // above may have grown the file)
  const bool restored = WriteAllAt(fd.get(), old, 0);
  if (::ftruncate(fd.get(), old.size()) == 0 && restored) Calls().DataSync(fd.get());
  return {Step::Failed, error};
}

}  // namespace

ReadOutcome ReadWholeFile(const QString& path) {
  ReadOutcome out;
  // non-blocking, so that a pipe in the file's place cannot stall the read
  Fd fd(OpenFile(path, O_RDONLY | O_NONBLOCK));
  if (!fd.valid()) {
    if (errno == ENOENT || errno == ENOTDIR) return out;
    out.state = ReadOutcome::State::Failed;
    out.reason = Reason(errno);
    return out;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    out.state = ReadOutcome::State::Failed;
    out.reason = S_ISDIR(st.st_mode) ? Reason(EISDIR) : NotRegularReason();
    return out;
  }
  if (!ReadAll(fd.get(), out.bytes)) {
    out.state = ReadOutcome::State::Failed;
    out.reason = Reason(errno);
    out.bytes.clear();
    return out;
  }
  out.state = ReadOutcome::State::Read;
  return out;
}

WriteOutcome ReplaceWholeFile(const QString& path, QByteArrayView bytes) {
  const QString target = WriteTarget(path);
  const QByteArray native = Native(target);
  struct stat st {};
  const bool exists = ::stat(native.constData(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return {false, Reason(EISDIR)};
  if (exists && !S_ISREG(st.st_mode)) return {false, NotRegularReason()};
  // a file the user may not write is left alone, although the folder would allow a rename
  if (exists && ::access(native.constData(), W_OK) != 0) return {false, Reason(errno)};
  Attempt attempt = ReplaceThroughTemp(target, bytes, exists ? &st : nullptr);
  if (attempt.step == Step::FolderRefused && exists) attempt = RewriteInPlace(target, bytes);
  if (attempt.step == Step::Done) return {true, {}};
  return {false, Reason(attempt.error)};
}

}  // namespace qrv::profile
