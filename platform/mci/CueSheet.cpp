// A CUE sheet of a disc image: reading, parsing and finding its files.
#include "platform/mci/CueSheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/text/OutsideText.h"

namespace qrv::mci {
namespace {

constexpr qint64 kMaxSheetBytes = 1 << 20;  // a sheet is a few kilobytes; larger is no sheet
constexpr int kMaxTracks = 99;

// The words of a line: the command, then its arguments; a quoted argument is one word.
QStringList Words(QStringView line) {
  QStringList words;
  qsizetype at = 0;
  while (at < line.size()) {
    while (at < line.size() && line[at].isSpace()) ++at;
    if (at >= line.size()) break;
    if (line[at] == u'"') {
      const qsizetype close = line.indexOf(u'"', at + 1);
      const qsizetype end = close < 0 ? line.size() : close;
      words << line.sliced(at + 1, end - at - 1).toString();
      at = end + 1;
      continue;
    }
    qsizetype end = at;
    while (end < line.size() && !line[end].isSpace()) ++end;
    words << line.sliced(at, end - at).toString();
    at = end;
  }
  return words;
}

// The text after the command: one quoted word, or the rest of the line as it stands.
QString ArgumentText(QStringView line) {
  const QStringView rest = line.trimmed();
  const qsizetype space = rest.indexOf(u' ');
  const qsizetype tab = rest.indexOf(u'\t');
  qsizetype cut = space < 0 ? tab : (tab < 0 ? space : std::min(space, tab));
  if (cut < 0) return {};
  QStringView argument = rest.sliced(cut).trimmed();
  if (argument.size() >= 2 && argument.front() == u'"') {
    const qsizetype close = argument.indexOf(u'"', 1);
    if (close > 0) return argument.sliced(1, close - 1).toString();
  }
  return argument.toString();
}

// "mm:ss:ff" in sectors; null when it is not a time.
std::optional<qint64> SectorsOf(const QString& text) {
  static const QRegularExpression kTime(QStringLiteral("^(\\d{1,4}):(\\d{1,2}):(\\d{1,2})$"));
  const QRegularExpressionMatch match = kTime.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const int seconds = match.captured(2).toInt();
  const int frames = match.captured(3).toInt();
  if (seconds >= 60 || frames >= 75) return std::nullopt;
  return (match.captured(1).toLongLong() * 60 + seconds) * 75 + frames;
}

// The raw sector size and audio flag of a TRACK line's type; null for an unknown type.
std::optional<std::pair<int, bool>> TrackType(const QString& type) {
  const QString upper = type.toUpper();
  if (upper == QLatin1String("AUDIO")) return std::pair{2352, true};
  if (upper == QLatin1String("MODE1/2048")) return std::pair{2048, false};
  if (upper == QLatin1String("MODE2/2336") || upper == QLatin1String("CDI/2336"))
    return std::pair{2336, false};
  if (upper == QLatin1String("MODE1/2352") || upper == QLatin1String("MODE2/2352") ||
      upper == QLatin1String("CDI/2352"))
    return std::pair{2352, false};
  if (upper == QLatin1String("CDG")) return std::pair{2448, false};
  return std::nullopt;
}

std::optional<CueFileKind> FileKind(const QString& type) {
  const QString upper = type.toUpper();
  if (upper == QLatin1String("BINARY")) return CueFileKind::Binary;
  if (upper == QLatin1String("MOTOROLA")) return CueFileKind::Motorola;
  if (upper == QLatin1String("WAVE")) return CueFileKind::Wave;
  return std::nullopt;
}

// `name` inside `folder`, each part matched without regard to letter case when the exact
// spelling is not there (sheets written on other systems often differ in case).
QString FindInFolder(const QString& folder, const QString& name) {
  QString path = QDir::cleanPath(folder);
  for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
    QDir dir(path);
    if (part == QLatin1String("..") || part == QLatin1String(".") || dir.exists(part)) {
      path = QDir::cleanPath(dir.filePath(part));
      continue;
    }
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    const auto same = std::find_if(entries.begin(), entries.end(), [&](const QString& entry) {
      return entry.compare(part, Qt::CaseInsensitive) == 0;
    });
    if (same == entries.end()) return {};
    path = dir.filePath(*same);
  }
  return QFileInfo(path).isFile() ? path : QString();
}

// The file a FILE line names: relative to the sheet's folder, or absolute; a name written with
// Windows separators or a drive letter is looked for in the sheet's folder by its last part.
QString ResolveFile(const QString& folder, const QString& written) {
  const QString name = QString(written).replace(u'\\', u'/');
  if (name.startsWith(u'/') && QFileInfo(name).isFile()) return name;
  static const QRegularExpression kDrive(QStringLiteral("^[A-Za-z]:/"));
  if (!name.startsWith(u'/') && !kDrive.match(name).hasMatch()) {
    const QString found = FindInFolder(folder, name);
    if (!found.isEmpty()) return found;
  }
  return FindInFolder(folder, name.section(u'/', -1));
}

class Parser {
 public:
  Parser(const QString& folder, const QString& sheetName)
      : folder_(folder), sheetName_(sheetName) {}

  bool Line(QStringView line) {
    const QStringList words = Words(line);
    if (words.isEmpty()) return true;
    const QString command = words[0].toUpper();
    if (command == QLatin1String("FILE")) return File(line, words);
    if (command == QLatin1String("TRACK")) return Track(words);
    if (command == QLatin1String("INDEX")) return Index(words);
    if (command == QLatin1String("TITLE"))
      Text(ArgumentText(line), &CueTrack::title, &sheet_.title);
    if (command == QLatin1String("PERFORMER"))
      Text(ArgumentText(line), &CueTrack::performer, &sheet_.performer);
    return true;  // REM, CATALOG, FLAGS, ISRC, PREGAP and the like change nothing played
  }

  std::optional<CueSheet> Finish() {
    if (sheet_.tracks.isEmpty() || !hasStart_) return std::nullopt;
    return std::move(sheet_);
  }

 private:
  bool File(QStringView line, const QStringList& words) {
    if (words.size() < 3) return false;
    const std::optional<CueFileKind> kind = FileKind(words.last());
    if (!kind) return false;
    // an unquoted name may hold blanks: it is everything between FILE and the type
    const QString rest = ArgumentText(line);
    const QString written =
        line.contains(u'"') ? words[1] : rest.left(rest.lastIndexOf(words.last())).trimmed();
    QString path = ResolveFile(folder_, written);
    if (path.isEmpty() && *kind != CueFileKind::Wave && !sheetName_.isEmpty())
      path =
          FindInFolder(folder_, QFileInfo(sheetName_).completeBaseName() + QStringLiteral(".bin"));
    if (path.isEmpty()) return false;
    sheet_.files.append(CueFile{QFileInfo(path).absoluteFilePath(), *kind});
    lastMark_.reset();
    return true;
  }

  bool Track(const QStringList& words) {
    if (sheet_.files.isEmpty() || words.size() < 3 || (!hasStart_ && !sheet_.tracks.isEmpty()))
      return false;
    bool ok = false;
    const int number = words[1].toInt(&ok);
    const std::optional<std::pair<int, bool>> type = TrackType(words[2]);
    if (!ok || !type || number < 1 || number > kMaxTracks) return false;
    if (!sheet_.tracks.isEmpty() && number <= sheet_.tracks.back().number) return false;
    CueTrack track;
    track.number = number;
    track.sectorBytes = type->first;
    track.audio = type->second;
    sheet_.tracks.append(track);
    hasStart_ = false;
    return true;
  }

  bool Index(const QStringList& words) {
    if (sheet_.tracks.isEmpty() || words.size() < 3) return false;
    bool ok = false;
    const int number = words[1].toInt(&ok);
    const std::optional<qint64> sectors = SectorsOf(words[2]);
    if (!ok || !sectors || number < 0 || number > 99) return false;
    const CueMark mark{static_cast<int>(sheet_.files.size()) - 1, *sectors};
    if (lastMark_ && *sectors < *lastMark_) return false;  // marks go forward within a file
    lastMark_ = *sectors;
    CueTrack& track = sheet_.tracks.back();
    if (number == 0 && !hasStart_) track.pregap = mark;
    if (number == 1) {
      if (hasStart_) return false;
      track.start = mark;
      hasStart_ = true;
    }
    return true;
  }

  // A TITLE or PERFORMER: of the last track, or of the disc before the first track.
  void Text(const QString& value, QString CueTrack::*field, QString* discField) {
    if (sheet_.tracks.isEmpty()) {
      *discField = value;
    } else {
      sheet_.tracks.back().*field = value;
    }
  }

  const QString folder_;
  const QString sheetName_;
  CueSheet sheet_;
  std::optional<qint64> lastMark_;  // the last INDEX in the current file
  bool hasStart_ = true;            // the last track has its INDEX 01 (true before any track)
};

}  // namespace

std::optional<CueSheet> ParseCueSheet(const QString& text, const QString& folder,
                                      const QString& sheetName) {
  Parser parser(folder, sheetName);
  for (QStringView line : QStringView(text).tokenize(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    if (!parser.Line(line)) return std::nullopt;
  }
  return parser.Finish();
}

std::optional<CueSheet> ReadCueSheet(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSheetBytes) return std::nullopt;
  const QByteArray bytes = file.readAll();
  const QFileInfo info(path);
  return ParseCueSheet(text::DecodeUndeclared(bytes), info.absolutePath(), info.fileName());
}

bool IsCueSheetName(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("cue"), Qt::CaseInsensitive) == 0;
}

}  // namespace qrv::mci
