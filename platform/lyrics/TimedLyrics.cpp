// Timed lyrics reader and lookup, and the 8-bit record the MP3 library exchanges.
#include "platform/lyrics/TimedLyrics.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/lyrics/LrcLyrics.h"
#include "platform/text/CodePage.h"
#include "platform/text/NulTrim.h"
#include "platform/text/OutsideText.h"

namespace qrv::lyrics {
namespace {

const QString kStart = QStringLiteral("/S/");
const QString kEnd = QStringLiteral("/E/");
// The width of the sequence prefix that AddTimed writes and TextAt cuts off.
constexpr qsizetype kSequenceDigits = 3;

enum class LineKind { Untimed, BadTag, Timed };

struct ParsedLine {
  LineKind kind = LineKind::Untimed;
  int seconds = 0;
  QString text;
};

// A two-character number field ("05", " 5"); nullopt when it is not a number.
std::optional<int> TwoDigits(QStringView field) {
  field = field.trimmed();
  if (field.isEmpty()) return std::nullopt;
  int value = 0;
  for (QChar c : field) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

// Classifies one line: a time tag is "[" first, ":" fourth and its "]" seventh or tenth.
ParsedLine ParseLine(QStringView line) {
  ParsedLine out;
  // "[01:23]text" closes at 6 and "[01:23.45]text" at 9. Both digit fields are trimmed, so "[ 1:
  // 5]" reads as 65 seconds.
  if (line.size() < 4 || line[0] != u'[' || line[3] != u':') return out;
  const qsizetype close = line.indexOf(u']');
  if (close < 0) return out;
  // From here the line has a tag shape. A wrong close column or non-digit fields drop the line,
  // where an untimed line would be kept.
  out.kind = LineKind::BadTag;
  if (close != 6 && close != 9) return out;
  const auto minutes = TwoDigits(line.mid(1, 2));
  const auto seconds = TwoDigits(line.mid(4, 2));
  if (!minutes || !seconds) return out;
  // The text is everything after the tag, brackets included.
  out.kind = LineKind::Timed;
  out.seconds = *minutes * 60 + *seconds;
  out.text = line.mid(close + 1).toString();
  return out;
}

bool IsMarker(const QString& item) { return item == kStart || item == kEnd; }

// Length of the longest CP932 prefix of `bytes` that fits `limit` without splitting a character.
qsizetype Cp932Prefix(const QByteArray& bytes, qsizetype limit) {
  qsizetype i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    const qsizetype width = lead ? 2 : 1;
    if (i + width > limit) break;
    i += width;
  }
  return std::min(i, bytes.size());
}

void PutField(LyricsRecord& record, int index, const QString& text) {
  // The record comes zero-filled from LyricsRecordPack, so a shorter text is followed by NULs. A
  // text of exactly 128 bytes has none, and GetField still stops at the field's end.
  const QByteArray bytes = text::ToCp932Lossy(text::NulTrim(text));
  const qsizetype n = Cp932Prefix(bytes, kLyricsFieldSize);
  // The first 4 bytes hold the flag; field 0 is +2, and field 4 is -2.
  std::memcpy(record.data() + 4 + index * kLyricsFieldSize, bytes.constData(),
              static_cast<size_t>(n));
}

QString GetField(const LyricsRecord& record, int index) {
  const char* field = record.data() + 4 + index * kLyricsFieldSize;
  return text::FromCp932(text::NulTrim(QByteArrayView(field, kLyricsFieldSize)));
}

}  // namespace

LyricsRecord LyricsRecordPack(const LyricsLines& lines) {
  LyricsRecord record{};
  const qint32 found = lines.found;
  // The flag is copied in the host's byte order.
  std::memcpy(record.data(), &found, sizeof found);
  PutField(record, 0, lines.plus2);
  PutField(record, 1, lines.plus1);
  PutField(record, 2, lines.current);
  PutField(record, 3, lines.minus1);
  PutField(record, 4, lines.minus2);
  return record;
}

LyricsLines LyricsRecordUnpack(const LyricsRecord& record) {
  LyricsLines lines;
  qint32 found = 0;
  std::memcpy(&found, record.data(), sizeof found);
  lines.found = found;
  lines.plus2 = GetField(record, 0);
  lines.plus1 = GetField(record, 1);
  lines.current = GetField(record, 2);
  lines.minus1 = GetField(record, 3);
  lines.minus2 = GetField(record, 4);
  return lines;
}

bool LyricsText::Load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Clear();
    return false;
  }
  // Files longer than kMaxFileBytes are read only up to that size. An opened file returns true
  // even when it holds no timed line.
  const QByteArray bytes = file.read(std::min(file.size(), kMaxFileBytes));
  if (IsLrcFile(path))
    LoadLrcBytes(bytes);
  else
    LoadBytes(bytes);
  return true;
}

void LyricsText::LoadLrcBytes(QByteArrayView bytes) {
  Clear();
  // Removes "/E/" so the new items land between the markers; it is appended again at the end.
  texts_.removeLast();
  const LrcText lrc = LrcParse(
      text::DecodeUndeclared(bytes.first(std::min<qsizetype>(bytes.size(), kMaxFileBytes))));
  // Milliseconds are cut to whole seconds. usedTimes_ is not consulted, so lines sharing a second
  // are all kept.
  for (const TimedLine& line : lrc.lines) AddTimed(static_cast<int>(line.ms / 1000), line.text);
  texts_.append(kEnd);
}

void LyricsText::LoadBytes(QByteArrayView bytes) {
  Clear();
  texts_.removeLast();  // "/E/" goes back on after the last line
  const QString content =
      text::DecodeUndeclared(bytes.first(std::min<qsizetype>(bytes.size(), kMaxFileBytes)));
  qsizetype from = 0;
  // The `<=` also passes the text after the last break, even when it is empty. Blank lines are
  // then dropped by AddLine.
  while (from <= content.size()) {
    qsizetype end = from;
    while (end < content.size() && content[end] != u'\n' && content[end] != u'\r') ++end;
    AddLine(QStringView(content).mid(from, end - from));
    // A CR followed by LF is one break, while a lone CR or LF is one break each.
    if (end + 1 < content.size() && content[end] == u'\r' && content[end + 1] == u'\n') ++end;
    from = end + 1;
  }
  texts_.append(kEnd);
}

void LyricsText::Clear() {
  texts_ = QStringList{kStart, kEnd};
  times_.clear();
  usedTimes_.clear();
  untimed_.clear();
  // Numbering starts again at 1 for every file.
  sequence_ = 1;
}

void LyricsText::AddLine(QStringView line) {
  const ParsedLine parsed = ParseLine(line);
  switch (parsed.kind) {
    case LineKind::Untimed:
      if (!line.trimmed().isEmpty()) untimed_.append(line.toString());
      return;
    case LineKind::BadTag:
      return;
    case LineKind::Timed:
      break;
  }
  // Only the first line of a second is kept; later ones with the same second are skipped.
  if (usedTimes_.contains(parsed.seconds)) return;
  usedTimes_.insert(parsed.seconds);
  AddTimed(parsed.seconds, parsed.text);
}

void LyricsText::AddTimed(int seconds, const QString& text) {
  times_.append(seconds);
  texts_.append(QStringLiteral("%1").arg(sequence_ % 1000, kSequenceDigits, 10, QLatin1Char('0')) +
                text);
  ++sequence_;
}

QString LyricsText::TextAt(qsizetype index) const {
  if (index < 0 || index >= texts_.size() || IsMarker(texts_[index])) return {};
  return texts_[index].mid(kSequenceDigits);
}

LyricsLines LyricsText::Lookup(int seconds) const {
  LyricsLines lines;
  lines.found = 1;
  // First time above the position; the line before it (text item i, 1-based) is current.
  qsizetype i = times_.size() + 1;
  for (qsizetype k = 0; k < times_.size(); ++k) {
    if (times_[k] > seconds) {
      i = k + 1;
      break;
    }
  }
  const qsizetype current = i - 1;  // 0-based index into the texts
  // A position before the first time lands on "/S/". The result then has found set and all texts
  // empty.
  if (IsMarker(texts_.value(current))) return lines;
  lines.current = TextAt(current);
  lines.minus1 = TextAt(current - 1);
  lines.minus2 = TextAt(current - 2);
  // With times 5, 10 and 20 and seconds 12, current is item 2 (time 10). minus1 is item 1, minus2
  // is "/S/" and so stays empty, plus1 is item 3, and plus2 is "/E/" and so stays empty.
  if (texts_.value(current + 1) != kEnd) {
    lines.plus1 = TextAt(current + 1);
    lines.plus2 = TextAt(current + 2);
  }
  return lines;
}

}  // namespace qrv::lyrics
