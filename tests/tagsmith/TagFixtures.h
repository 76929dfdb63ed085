// Small MP3-like files for the tag editor's tests: audio bytes with or without a tag.
#pragma once

#include <cerrno>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "player/mediainfo/MP3ID.h"
#include "tagsmith/TagFileCalls.h"

namespace qrv::test {

// Bytes standing for the audio: every value, so a shifted or changed byte shows.
inline QByteArray Audio(int size) {
  QByteArray audio(size, '\0');
  for (int i = 0; i < size; ++i) audio[i] = static_cast<char>((i * 7 + 3) & 0xFF);
  return audio;
}

// A tag with the given ASCII title and genre, NUL-padded.
inline QByteArray TagBytes(const QByteArray& title, quint8 genre) {
  QByteArray tag = "TAG" + QByteArray(125, '\0');
  tag.replace(3, title.size(), title);
  tag[127] = static_cast<char>(genre);
  return tag;
}

inline QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The tag as the player reads it back.
inline MP3ID::Id3v1Tag PlayerRead(const QString& path) {
  MP3ID::Id3v1Tag tag;
  MP3ID::TagRead(path, tag);
  return tag;
}

// Fails one kind of call: opening with errno, or writing / syncing after a part was written.
class FailingCalls final : public tagsmith::TagFileCalls {
 public:
  enum class Fail { Open, ShortWrite, WriteError, Sync };
  explicit FailingCalls(Fail fail) : fail_(fail) { tagsmith::SetTagFileCalls(this); }
  ~FailingCalls() override { tagsmith::SetTagFileCalls(nullptr); }
  FailingCalls(const FailingCalls&) = delete;
  FailingCalls& operator=(const FailingCalls&) = delete;

  int Open(const char* path, int flags) override {
    if (fail_ != Fail::Open) return tagsmith::TagFileCalls::Open(path, flags);
    errno = EACCES;
    return -1;
  }
  ssize_t PWrite(int fd, const void* buffer, size_t size, off_t offset) override {
    if (fail_ == Fail::Sync || restoring_)
      return tagsmith::TagFileCalls::PWrite(fd, buffer, size, offset);
    restoring_ = true;  // the writer's next write puts the old bytes back
    const ssize_t part = tagsmith::TagFileCalls::PWrite(fd, buffer, size / 2, offset);
    if (fail_ == Fail::ShortWrite) return part;
    errno = ENOSPC;
    return -1;
  }
  int FSync(int fd) override {
    if (fail_ != Fail::Sync || syncFailed_) return tagsmith::TagFileCalls::FSync(fd);
    syncFailed_ = true;
    errno = EIO;
    return -1;
  }

 private:
  Fail fail_;
  bool restoring_ = false;
  bool syncFailed_ = false;
};

}  // namespace qrv::test
