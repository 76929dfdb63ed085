// ID3v1 records (the last 128 bytes of an MP3 file) built byte by byte, for tests and seeds.
#pragma once

#include <QByteArray>

namespace qrv::test::id3v1 {

// The texts as bytes (ASCII or CP932), each cut or padded with `pad` to its field's width; every
// member has an initializer, so a record names only the fields it needs.
struct Fields {
  QByteArray title{};    // 30 bytes
  QByteArray artist{};   // 30 bytes
  QByteArray album{};    // 30 bytes
  QByteArray year{};     // 4 bytes
  QByteArray comment{};  // 30 bytes
  quint8 genre = 0;
  char pad = '\0';
};

inline QByteArray Field(QByteArray text, int width, char pad = '\0') {
  text.truncate(width);
  return text + QByteArray(width - text.size(), pad);
}

inline QByteArray Record(const Fields& f) {
  return "TAG" + Field(f.title, 30, f.pad) + Field(f.artist, 30, f.pad) +
         Field(f.album, 30, f.pad) + Field(f.year, 4, f.pad) + Field(f.comment, 30, f.pad) +
         QByteArray(1, static_cast<char>(f.genre));
}

}  // namespace qrv::test::id3v1
