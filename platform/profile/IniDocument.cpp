// In-memory INI document with profile lookup rules; saves change only the edited lines.
#include "platform/profile/IniDocument.h"

#include "platform/profile/SettingsNotice.h"
#include "platform/profile/WholeFile.h"

namespace qrv::profile {
namespace {

// Section name of a header line "[name]", or nullopt when the line is no header.
std::optional<QStringView> SectionName(QStringView line) {
  // Text after ']' is ignored, so "[ Foo ] ;x" names "Foo". The result is a view into the given
  // line.
  line = line.trimmed();
  if (!line.startsWith(u'[')) return std::nullopt;
  const qsizetype close = line.indexOf(u']');
  if (close < 0) return std::nullopt;
  return line.mid(1, close - 1).trimmed();
}

struct KeyLine {
  QStringView key;
  QStringView value;
};

// Key and value of a "key=value" line, or nullopt for comments and other lines.
std::optional<KeyLine> ParseKeyLine(QStringView line) {
  const QStringView trimmed = line.trimmed();
  // The comment test uses the trimmed text, but '=' is searched in the whole line. With "a=b=c",
  // the key is "a" and the value "b=c".
  if (trimmed.isEmpty() || trimmed.startsWith(u';')) return std::nullopt;
  const qsizetype eq = line.indexOf(u'=');
  if (eq < 0) return std::nullopt;
  return KeyLine{line.left(eq).trimmed(), line.mid(eq + 1).trimmed()};
}

// Quotes are removed only when both ends hold the same quote character. A lone quote, or "'x\"",
// is kept as it is.
QString Unquote(QStringView value) {
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
      value.back() == value.front())
    return value.mid(1, value.size() - 2).toString();
  return value.toString();
}

bool SameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

}  // namespace

// Any state but Failed splits the returned bytes. Failed leaves the document empty and keeps the
// reason, which makes Save refuse.
IniDocument IniDocument::Load(const QString& path) {
  IniDocument doc;
  ReadOutcome read = ReadWholeFile(path);
  if (read.state == ReadOutcome::State::Failed)
    doc.readError_ = read.reason;
  else
    doc.file_ = SplitIniBytes(read.bytes);
  return doc;
}

// Every line is marked edited and the encoding stays the default CP932, so Save encodes all lines
// from their text.
IniDocument IniDocument::FromText(const QString& content) {
  IniDocument doc;
  doc.file_ = SplitIniText(content);
  return doc;
}

// Scanning from the top makes the first matching header win. Keys in a later header of the same
// name are never found.
qsizetype IniDocument::FindSection(QStringView section) const {
  const QStringView wanted = section.trimmed();
  for (qsizetype i = 0; i < LineCount(); ++i) {
    const auto name = SectionName(Line(i));
    if (name && SameName(*name, wanted)) return i;
  }
  return -1;
}

qsizetype IniDocument::FindKey(qsizetype sectionLine, QStringView key) const {
  const QStringView wanted = key.trimmed();
  // The scan stops at the next header, so a key of a following section is never taken for this
  // one.
  for (qsizetype i = sectionLine + 1; i < LineCount(); ++i) {
    if (SectionName(Line(i))) break;
    const auto kv = ParseKeyLine(Line(i));
    if (kv && SameName(kv->key, wanted)) return i;
  }
  return -1;
}

// Trailing blank lines are left out, so a new key follows the last entry and the blank separator
// stays before the next header. For lines "[A]", "a=1", "", "[B]", the result is 2.
qsizetype IniDocument::SectionEnd(qsizetype sectionLine) const {
  qsizetype end = sectionLine + 1;
  for (qsizetype i = sectionLine + 1; i < LineCount(); ++i) {
    if (SectionName(Line(i))) break;
    if (!Line(i).trimmed().isEmpty()) end = i + 1;
  }
  return end;
}

std::optional<QString> IniDocument::Value(QStringView section, QStringView key) const {
  const qsizetype s = FindSection(section);
  if (s < 0) return std::nullopt;
  const qsizetype k = FindKey(s, key);
  if (k < 0) return std::nullopt;
  // FindKey returns only lines that parsed as key lines, so the optional holds a value here.
  return Unquote(ParseKeyLine(Line(k))->value);
}

bool IniDocument::SetValue(const QString& section, const QString& key, const QString& value) {
  if (section.contains(u'\n') || key.contains(u'\n') || value.contains(u'\n')) return false;
  qsizetype s = FindSection(section);
  if (s < 0) {
    // A new section goes after the file's last line, even when that line is blank.
    InsertLine(LineCount(), QLatin1Char('[') + section + QLatin1Char(']'));
    InsertLine(LineCount(), key + QLatin1Char('=') + value);
    return true;
  }
  const qsizetype k = FindKey(s, key);
  if (k >= 0) {
    // keep the key's spelling as the file has it, and the line's own line end
    IniLine& line = file_.lines[static_cast<std::size_t>(k)];
    // Only the text is replaced; `end` is untouched, so the line keeps its CR LF or LF. The value
    // is stored unquoted, and surrounding blanks are lost on the next read.
    line.text = ParseKeyLine(line.text)->key.toString() + QLatin1Char('=') + value;
    line.edited = true;
    return true;
  }
  InsertLine(SectionEnd(s), key + QLatin1Char('=') + value);
  return true;
}

void IniDocument::RemoveKey(QStringView section, QStringView key) {
  const qsizetype s = FindSection(section);
  if (s < 0) return;
  const qsizetype k = FindKey(s, key);
  // Only the first matching line is erased; a later duplicate in the section then becomes the
  // value Value returns.
  if (k >= 0) file_.lines.erase(file_.lines.begin() + k);
}

QString IniDocument::Text() const {
  QString out;
  // Every line, the last included, gets CR LF here, whatever ends the file used.
  for (const IniLine& line : file_.lines) out += line.text + QStringLiteral("\r\n");
  return out;
}

bool IniDocument::Save(const QString& path) const {
  // The unreadable check comes first, so a file whose text was never read is not overwritten with
  // an empty document.
  if (Unreadable()) {
    // what could not be read would be lost by a write
    NoticeSaveFailed(path, readError_);
    return false;
  }
  QString reason;
  const std::optional<QByteArray> bytes = JoinIniLines(file_, reason);
  if (!bytes) {
    NoticeSaveFailed(path, reason);
    return false;
  }
  const WriteOutcome written = ReplaceWholeFile(path, *bytes);
  if (!written.ok) NoticeSaveFailed(path, written.reason);
  return written.ok;
}

qsizetype IniDocument::LineCount() const { return static_cast<qsizetype>(file_.lines.size()); }

const QString& IniDocument::Line(qsizetype index) const {
  return file_.lines[static_cast<std::size_t>(index)].text;
}

void IniDocument::InsertLine(qsizetype index, const QString& text) {
  // A new line has no raw bytes and stays marked edited, so it is encoded from its text. It takes
  // the file's first line end.
  file_.lines.insert(file_.lines.begin() + index, IniLine{text, {}, file_.NewLineEnd()});
}

// Blanks are skipped only before the sign, so "- 5" gives 0. "0x" alone reads no hex digits and
// gives 0. For "  -0x10z", hex digits give 16, the 'z' stops the scan, and the result is −16.
int ProfileInt(QStringView text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i].isSpace()) ++i;
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  quint32 value = 0;
  if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    for (i += 2; i < n; ++i) {
      const int digit = HexDigit(text[i]);
      if (digit < 0) break;
      // The arithmetic is unsigned, so too many digits wrap modulo 2^32; "4294967297" gives 1.
      value = value * 16u + static_cast<quint32>(digit);
    }
  } else {
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i)
      value = value * 10u + static_cast<quint32>(text[i].unicode() - u'0');
  }
  // Negating in unsigned arithmetic avoids signed overflow. The cast then reads the 32 bits as a
  // two's-complement int.
  if (negative) value = 0u - value;
  return static_cast<int>(value);
}

}  // namespace qrv::profile
