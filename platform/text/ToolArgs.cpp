// Key values of the tool command line, plain or quoted.
#include "platform/text/ToolArgs.h"

#include <optional>

namespace qrv::text {
namespace {

struct Quoted {
  QString text;
  qsizetype end;  // the index after the closing quote
};

// The quoted value whose opening quote is at `from`: closed by a single quote that is followed by
// a ";" or the end; nullopt when the text there is not such a value.
std::optional<Quoted> QuotedAt(QStringView line, qsizetype from) {
  if (from >= line.size() || line[from] != u'"') return std::nullopt;
  QString text;
  for (qsizetype i = from + 1; i < line.size(); ++i) {
    if (line[i] != u'"') {
      text += line[i];
    } else if (i + 1 < line.size() && line[i + 1] == u'"') {
      text += u'"';
      ++i;
    } else if (i + 1 == line.size() || line[i + 1] == u';') {
      return Quoted{text, i + 1};
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// The first occurrence of `key`, any case, that does not lie inside a quoted value.
qsizetype FindKey(QStringView line, QStringView key) {
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line.sliced(i).startsWith(key, Qt::CaseInsensitive)) return i;
    if (i > 0 && line[i - 1] == u'=') {
      if (const auto quoted = QuotedAt(line, i)) i = quoted->end - 1;
    }
  }
  return -1;
}

}  // namespace

ArgText ArgRead(const QString& commandLine, const QString& key) {
  if (key.isEmpty()) return {};
  const qsizetype at = FindKey(commandLine, key);
  if (at < 0) return {};
  const qsizetype from = at + key.size() + 1;  // past the "="
  if (const auto quoted = QuotedAt(commandLine, from)) return {quoted->text, true};
  const qsizetype end = commandLine.indexOf(u';', at + key.size());
  if (end < 0) return {commandLine.mid(from), false};
  return {from < end ? commandLine.mid(from, end - from) : QString(), false};
}

QString ArgValue(const QString& commandLine, const QString& key) {
  return ArgRead(commandLine, key).text;
}

QString ArgQuote(const QString& value) {
  const bool plain = value.isEmpty() || (!value.contains(u';') && !value.contains(u'"') &&
                                         !value.contains(QStringLiteral(" /")) &&
                                         !value.front().isSpace() && !value.back().isSpace());
  if (plain) return value;
  return u'"' + QString(value).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

bool IsToolLine(const QString& commandLine) {
  qsizetype i = 0;
  while (i < commandLine.size() && commandLine[i].isSpace()) ++i;
  return QStringView(commandLine).sliced(i).startsWith(u"MODE=", Qt::CaseInsensitive);
}

QString ArgumentName(const QString& argument) {
  const auto quoted = QuotedAt(argument, 0);
  return quoted && quoted->end == argument.size() ? quoted->text : argument;
}

}  // namespace qrv::text
