// Small MP3-like files for the tag editor's tests: audio bytes with or without a tag.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "player/mediainfo/MP3ID.h"
#include "support/FailingFileCalls.h"
#include "support/id3/Id3v1Bytes.h"

namespace qrv::test {

// Bytes standing for the audio: every value, so a shifted or changed byte shows.
inline QByteArray Audio(int size) {
  QByteArray audio(size, '\0');
  for (int i = 0; i < size; ++i) audio[i] = static_cast<char>((i * 7 + 3) & 0xFF);
  return audio;
}

// A tag with the given ASCII title and genre, NUL-padded.
inline QByteArray TagBytes(const QByteArray& title, quint8 genre) {
  return id3v1::Record({.title = title, .genre = genre});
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

}  // namespace qrv::test
