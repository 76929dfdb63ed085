// Timed lyrics: reads a lyrics text file and finds the lines around a play position. The MP3
// decoder library and the player share this reader.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>

namespace qrv::lyrics {

// The lines around the current one; the result of a lookup.
struct LyricsLines {
  int found = 0;    // non-zero when the record holds lines
  QString plus2;    // the line after the next one
  QString plus1;    // the next line
  QString current;  // the current line
  QString minus1;   // the previous line
  QString minus2;   // the line before the previous one
};

// The 8-bit form exchanged with the MP3 library: a 32-bit flag, then five 128-byte CP932
// fields (+2, +1, current, -1, -2), each ending at a NUL when shorter than its field.
inline constexpr int kLyricsFieldSize = 128;
inline constexpr int kLyricsRecordSize = 4 + 5 * kLyricsFieldSize;  // 644
using LyricsRecord = std::array<char, kLyricsRecordSize>;

// Packs the lines into the 8-bit record; long texts are cut at a character boundary.
LyricsRecord LyricsRecordPack(const LyricsLines& lines);

// Reads an 8-bit record back; each field is cut at its first NUL.
LyricsLines LyricsRecordUnpack(const LyricsRecord& record);

// Reads timed lyrics and answers which lines belong to a play position.
//
// A timed line starts with "[mm:ss]" or any tag of eight characters whose ":" is the fourth
// character ("[mm:ss.xx]"); other non-blank lines are untimed. Two timed lines with the same
// second, a tag closing at another column, and minutes or seconds that are not numbers are
// skipped: the rest of the file still loads.
class LyricsText {
 public:
  // Empties the collections and reads the file, in whatever encoding the outside-text reader
  // finds; a ".lrc" file is read as LrcParse reads it. False when it cannot be read.
  bool Load(const QString& path);

  // Same as Load, from the bytes of a lyrics ".txt" file.
  void LoadBytes(QByteArrayView bytes);

  // Same as Load, from the bytes of a ".lrc" file: every timed line is kept, also several in
  // one second (the last of them is current then).
  void LoadLrcBytes(QByteArrayView bytes);

  // The lines around `seconds`: the current line is the last timed line at or before it.
  LyricsLines Lookup(int seconds) const;

  // Lines without a time tag, in file order.
  const QStringList& untimedLines() const { return untimed_; }

  // "/S/", one item per timed line (three-digit sequence number and text), "/E/".
  const QStringList& lyricTexts() const { return texts_; }

  // One time in seconds per timed line; entry n belongs to lyric text n + 1.
  const QList<int>& lyricTimes() const { return times_; }

  // Files larger than this are read only up to this many bytes.
  static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;

 private:
  void Clear();
  void AddLine(QStringView line);
  void AddTimed(int seconds, const QString& text);
  // The text of lyric item `index` (0-based) without its sequence number; empty for markers.
  QString TextAt(qsizetype index) const;

  QStringList texts_{QStringLiteral("/S/"), QStringLiteral("/E/")};
  QList<int> times_;
  QSet<int> usedTimes_;  // times already taken: one timed line per second
  QStringList untimed_;
  int sequence_ = 1;  // number of the next timed line
};

}  // namespace qrv::lyrics
