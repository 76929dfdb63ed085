// `clsFileSeek`: search, writing the three files and reading the list back.
#include "player/playlist/clsFileSeek.h"

#include <QFile>
#include <atomic>

#include "platform/forms/MessageBox.h"
#include "platform/profile/FileSave.h"
#include "platform/system/ProgramFolder.h"
#include "platform/text/CodePage.h"
#include "platform/text/NativePath.h"
#include "platform/text/XmlText.h"
#include "player/Messages.h"
#include "player/playlist/FileSearch.h"
#include "player/playlist/MediaKind.h"

namespace qrv::playlist {
namespace {

constexpr int kQuestionAbove = 5000;

// Writes a text in CP932 (every character the list holds is CP932 or a character reference);
// a failure keeps the old file and is told to the user.
bool TextWrite(const QString& path, const QString& text) {
  return profile::SaveWholeFile(path, text::ToCp932Lossy(text));
}

// The attribute that carries a path's exact bytes (see XmlText): printable ASCII stays, except
// the characters XML gives a meaning and "%"; every other byte is written as "%HH".
constexpr char kExactPath[] = " path=\"";

QString ExactPathValue(const QString& path) {
  static const QByteArray kKept = " !#$()*+,-./:;=?@[\\]^_`{|}~";
  return QString::fromLatin1(text::NativePath(path).toPercentEncoding(kKept));
}

// The exact path an "<event" row carries, or empty.
QString ExactPathOf(const QString& row) {
  const qsizetype from = row.indexOf(QLatin1String(kExactPath));
  if (from < 0) return {};
  const qsizetype start = from + qsizetype(sizeof kExactPath) - 1;
  const qsizetype end = row.indexOf(u'"', start);
  if (end < 0) return {};
  return text::PathFromNative(
      QByteArray::fromPercentEncoding(row.mid(start, end - start).toLatin1()));
}

QString LastPart(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

}  // namespace

QString clsFileSeek::FolderFile(const QString& name) const { return sys::SettingsFolder() + name; }

QString clsFileSeek::StaffCode(const QString& path) {
  switch (SearchGroupOf(path)) {
    case SearchGroup::Mp3:
      return QStringLiteral("M3");
    case SearchGroup::OtherMpeg:
      return QStringLiteral("MX");
    case SearchGroup::Midi:
      return QStringLiteral("MI");
    case SearchGroup::Wave:
      return QStringLiteral("WA");
    case SearchGroup::Avi:
      return QStringLiteral("AI");
    case SearchGroup::WindowsMedia:
      return QStringLiteral("MM");
    case SearchGroup::Audio:
      return QStringLiteral("AU");
    case SearchGroup::None:
      break;
  }
  return {};
}

bool clsFileSeek::FIM_SEEK() {
  found_.clear();
  list_ = &found_;
  const std::atomic<bool> never{false};
  found_ = SearchTree(Drive, never);
  W_HTTP(1);
  return true;
}

clsFileSeek::Export clsFileSeek::W_HTTP(std::int16_t styleSheet) {
  if (found_.size() > kQuestionAbove) {
    if (forms::MsgBox(player::Messages::ManyFilesQuestion(), forms::MsgButtons::YesNo) !=
        forms::MsgAnswer::Yes)
      return Export::Declined;
  }
  // the first file that cannot be written ends the export, so the user is told once
  bool written = TextWrite(FolderFile(xmlFile_), XmlText(styleSheet == 1));
  if (written && styleSheet == 1) {
    written = TextWrite(FolderFile(xslFile_), StyleSheetText()) &&
              TextWrite(FolderFile(dtdFile_), DtdText());
  }
  return written ? Export::Written : Export::Failed;
}

void clsFileSeek::L_HTTP(const QString& staff) {
  QFile file(FolderFile(xmlFile_));
  if (!file.open(QIODevice::ReadOnly)) return;  // a missing list changes nothing
  read_.clear();
  const QStringList lines = text::DecodeFileText(file.readAll()).split(u'\n');
  const bool all = staff.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0;
  QString code;
  QString exact;  // the exact path of the current event, when its row carries one
  bool inList = false;
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (!inList) {
      inList = line.contains(QLatin1String("<schedule>"), Qt::CaseInsensitive);
      continue;
    }
    if (line.contains(QLatin1String("</schedule>"), Qt::CaseInsensitive)) break;
    if (line.contains(QLatin1String("filelist staff"), Qt::CaseInsensitive)) code = line.mid(17, 2);
    if (line.startsWith(QLatin1String("<event"), Qt::CaseInsensitive)) exact = ExactPathOf(line);
    const qsizetype end = line.indexOf(QLatin1String("</link>"), 0, Qt::CaseInsensitive);
    if (line.startsWith(QLatin1String("<link>"), Qt::CaseInsensitive) && end >= 6 &&
        (all || code == staff)) {
      read_ << (exact.isEmpty() ? text::XmlUnescaped(line.mid(6, end - 6).trimmed()) : exact);
    }
  }
  list_ = &read_;
}

QString clsFileSeek::XmlText(bool styleSheetRows) const {
  QString x;
  const auto row = [&x](const QString& text) { x += text + QStringLiteral("\r\n"); };
  row(QStringLiteral("<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?>"));
  if (styleSheetRows) {
    row(QStringLiteral("<?xml-stylesheet type=\"text/xsl\" href=\"%1\" ?>")
            .arg(text::XmlEscaped(xslFile_)));
    row(QStringLiteral("<!DOCTYPE schedule SYSTEM \"%1\">").arg(text::XmlEscaped(dtdFile_)));
  }
  row(QStringLiteral("<schedule>"));
  row(QStringLiteral("     <qrvplayer>"));
  row(QStringLiteral("         <title>"));
  row(QStringLiteral("         このXMLファイルはRUREzavaz用のファイルリストです。"));
  row(QStringLiteral("         </title>"));
  row(QStringLiteral("     </qrvplayer>"));
  for (const QString& path : found_) {
    row(QStringLiteral("<filelist staff=\"%1\">").arg(StaffCode(path)));
    const QString exact =
        text::XmlHolds(path) ? QString() : QLatin1String(kExactPath) + ExactPathValue(path) + u'"';
    row(QStringLiteral("<event type=\"work\"") + exact + u'>');
    row(QStringLiteral("<file>"));
    row(QStringLiteral("<name>") + text::XmlEscaped(LastPart(path)) + QStringLiteral("</name>"));
    row(QStringLiteral("<link>") + text::XmlEscaped(path) + QStringLiteral("</link>"));
    row(QStringLiteral("<tag></tag>"));
    row(QStringLiteral("</file>"));
    row(QStringLiteral("</event>"));
    row(QStringLiteral("</filelist>"));
  }
  row(QStringLiteral("</schedule>"));
  return x;
}

}  // namespace qrv::playlist
