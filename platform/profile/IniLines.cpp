// Line splitting and joining for INI files, byte-exact for the lines an edit leaves alone.
#include "platform/profile/IniLines.h"

#include <algorithm>

namespace qrv::profile {
namespace {

using text::FileEncoding;

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

bool IsAscii(QByteArrayView bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
}

QString Decode(QByteArrayView raw, FileEncoding encoding) {
  if (IsAscii(raw)) return QString::fromLatin1(raw);
  if (encoding == FileEncoding::Cp932) return text::FromCp932(raw);
  return QString::fromUtf8(raw);
}

// Joins the lines with the bytes `lineBytes` gives for each; nullopt when it gives none.
template <typename LineBytes>
std::optional<QByteArray> Join(const IniLines& file, QByteArrayView prefix, LineBytes lineBytes) {
  QByteArray out = prefix.toByteArray();
  const QByteArray newEnd = file.NewLineEnd();
  const std::size_t n = file.lines.size();
  for (std::size_t i = 0; i < n; ++i) {
    const IniLine& line = file.lines[i];
    const std::optional<QByteArray> bytes = lineBytes(line);
    if (!bytes) return std::nullopt;
    out += *bytes;
    if (!line.end.isEmpty())
      out += line.end;
    else if (i + 1 < n)
      out += newEnd;  // a last line that now has lines after it
  }
  return out;
}

// An untouched CP932 line in UTF-8, when it reads back as the same text.
std::optional<QByteArray> ConvertedLine(const IniLine& line) {
  QByteArray utf8 = text::Cp932ToUtf8(line.raw);
  // invalid bytes carried over could happen to form a UTF-8 character of their own
  if (QString::fromUtf8(utf8) != line.text) return std::nullopt;
  return utf8;
}

}  // namespace

QByteArray IniLines::NewLineEnd() const {
  for (const IniLine& line : lines)
    if (!line.end.isEmpty()) return line.end;
  return kCrLf;
}

IniLines SplitIniBytes(QByteArrayView bytes) {
  IniLines file;
  file.encoding = text::DetectFileEncoding(bytes);
  if (file.encoding == FileEncoding::Utf8Bom) bytes = bytes.sliced(text::Utf8Bom().size());
  qsizetype start = 0;
  while (start < bytes.size()) {
    const qsizetype lf = bytes.indexOf('\n', start);
    const qsizetype stop = lf < 0 ? bytes.size() : lf;
    const bool crlf = lf > start && bytes[lf - 1] == '\r';
    IniLine line;
    line.raw = bytes.sliced(start, stop - start - (crlf ? 1 : 0)).toByteArray();
    line.end = lf < 0 ? QByteArray() : crlf ? kCrLf : QByteArrayLiteral("\n");
    line.text = Decode(line.raw, file.encoding);
    line.edited = false;
    file.lines.push_back(std::move(line));
    start = lf < 0 ? bytes.size() : lf + 1;
  }
  return file;
}

IniLines SplitIniText(QStringView content) {
  IniLines file;
  qsizetype start = 0;
  while (start < content.size()) {
    const qsizetype lf = content.indexOf(u'\n', start);
    const qsizetype stop = lf < 0 ? content.size() : lf;
    const bool crlf = lf > start && content[lf - 1] == u'\r';
    file.lines.push_back(
        IniLine{content.sliced(start, stop - start - (crlf ? 1 : 0)).toString(), {}, kCrLf});
    start = lf < 0 ? content.size() : lf + 1;
  }
  return file;
}

std::optional<QByteArray> JoinIniLines(const IniLines& file, QString& reason) {
  const auto utf8 = [](const IniLine& line) -> std::optional<QByteArray> {
    return line.edited ? line.text.toUtf8() : line.raw;
  };
  switch (file.encoding) {
    case FileEncoding::Utf8:
      return Join(file, {}, utf8);
    case FileEncoding::Utf8Bom:
      return Join(file, text::Utf8Bom(), utf8);
    case FileEncoding::Cp932:
      break;
  }
  const auto cp932 = [](const IniLine& line) -> std::optional<QByteArray> {
    return line.edited ? text::ToCp932(line.text) : std::optional<QByteArray>(line.raw);
  };
  if (auto bytes = Join(file, {}, cp932)) return bytes;
  // a new text CP932 cannot hold: the whole file becomes UTF-8 with BOM
  auto bytes = Join(file, text::Utf8Bom(), [](const IniLine& line) {
    return line.edited ? std::optional<QByteArray>(line.text.toUtf8()) : ConvertedLine(line);
  });
  if (!bytes)
    reason = QStringLiteral("読み取れないバイトを含む行があり、UTF-8に変換できませんでした。");
  return bytes;
}

}  // namespace qrv::profile
