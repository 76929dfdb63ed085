// Counts the times a file is given new content, as the kernel reports them: a file renamed onto
// its name (a replacement through a temporary file) or the file closed after a write to it (a
// rewrite in place). How the writer does it does not matter.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace qrv::test {

// Watches from its construction; the file's folder must exist.
class FileCommits {
 public:
  explicit FileCommits(const QString& path)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
        name_(QFile::encodeName(QFileInfo(path).fileName())) {
    if (fd_ >= 0)
      ::inotify_add_watch(fd_, QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          IN_MOVED_TO | IN_CLOSE_WRITE);
  }
  ~FileCommits() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileCommits(const FileCommits&) = delete;
  FileCommits& operator=(const FileCommits&) = delete;

  bool Watching() const { return fd_ >= 0; }

  // The commits reported since the last call (or the construction).
  int Take() {
    int count = 0;
    alignas(inotify_event) char buffer[8192];
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return count;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && name_ == event->name) ++count;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  int fd_;
  QByteArray name_;
};

}  // namespace qrv::test
