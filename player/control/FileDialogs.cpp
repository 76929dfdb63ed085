// The file-dialog filter sets, the editor's dialogs and the QFileDialog behind the dialog service.
#include "player/control/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <initializer_list>

#include "player/playlist/MediaKind.h"

#include "player/startup/StrtMO.h"

namespace qrv::player {

namespace {

using playlist::OpenRow;

// The patterns of the endings the table offers in `rows`, each in lower and in upper case, in
// the order of the rows and of the table: "*.mid;*.MID".
QString OpenPatterns(std::initializer_list<OpenRow> rows) {
  QStringList patterns;
  // Rows form the outer loop, so patterns follow the order of `rows` first and the table second.
  // For ending "mid" this yields "*.mid" then "*.MID". An empty row list gives an empty string.
  for (const OpenRow row : rows) {
    for (const playlist::Ending& ending : playlist::Endings()) {
      if (ending.openRow != row) continue;
      const QString letters = ending.letters.toString();
      patterns << QStringLiteral("*.") + letters << QStringLiteral("*.") + letters.toUpper();
    }
  }
  return patterns.join(u';');
}

// One save filter per list-file ending, "(*.m3u)" with "*.m3u", the first saved one first.
QList<FileFilter> ListSaveFilters() {
  QList<FileFilter> filters;
  for (const playlist::Ending& ending : playlist::Endings()) {
    // Only list-file endings become save filters. Each filter's description is just its pattern in
    // parentheses.
    if (ending.kind != playlist::EndingKind::ListFile) continue;
    const QString pattern = QStringLiteral("*.") + ending.letters.toString();
    const FileFilter filter{QLatin1Char('(') + pattern + QLatin1Char(')'), pattern};
    // The matching ending is prepended so it is the dialog's first, default filter. The others
    // keep table order.
    if (ending.letters == playlist::kFirstSavedListEnding)
      filters.prepend(filter);
    else
      filters.append(filter);
  }
  return filters;
}

// The label of the sound formats' row: its endings as the table lists them, "*.flac,*.ogg".
QString AudioRowLabel() {
  QStringList endings;
  for (const playlist::Ending& ending : playlist::Endings())
    if (ending.openRow == OpenRow::Audio)
      endings << QStringLiteral("*.") + ending.letters.toString();
  // The label joins endings with commas for display, while the filter's own patterns are joined
  // with semicolons.
  return QStringLiteral("音楽ファイル(") + endings.join(u',') + u')';
}

}  // namespace

QList<FileFilter> FileFilterSet(std::int16_t set) {
  // 1 gives skin files, 2 the list save filters, and 3 the list open filter. Any other number
  // gives an empty list.
  switch (set) {
    case 1:
      return {{QStringLiteral("RUREzavazSKINFile(*.QRK)"), QStringLiteral("*.qrk")}};
    case 2:
      return ListSaveFilters();
    case 3:
      return {{QStringLiteral("再生リストファイル"), OpenPatterns({OpenRow::ListFile})}};
    default:
      return {};
  }
}

QList<FileFilter> MediaOpenFilters(bool windowsMediaRow) {
  QList<FileFilter> filters{
      {QStringLiteral("全てのメディアファイル"),
       OpenPatterns({OpenRow::Midi, OpenRow::Wave, OpenRow::Avi, OpenRow::Mp3,
                     OpenRow::WindowsMedia, OpenRow::Audio, OpenRow::ListFile})},
      {QStringLiteral("MIDIファイル(*.MID)"), OpenPatterns({OpenRow::Midi})},
      {QStringLiteral("WAVEファイル(*.WAV)"), OpenPatterns({OpenRow::Wave})},
      {QStringLiteral("AVIファイル(*.AVI)"), OpenPatterns({OpenRow::Avi})},
      {QStringLiteral("MP3ファイル(*.MP3)"), OpenPatterns({OpenRow::Mp3})}};
  // Without the Windows Media engine, the WMA and sound-format rows are left out of the list.
  if (windowsMediaRow) {
    filters.append(
        {QStringLiteral("WMAファイル(*.asf,*.wma,*.mpg)"), OpenPatterns({OpenRow::WindowsMedia})});
    // the sound formats need the same engine
    filters.append({AudioRowLabel(), OpenPatterns({OpenRow::Audio})});
  }
  filters.append(
      {QStringLiteral("リストファイル(*.qrv;*.m3u;*.m3u8)"), OpenPatterns({OpenRow::ListFile})});
  // A bare "*" matches every file name.
  filters.append({QStringLiteral("全てのﾌｧｲﾙ(*.*)"), QStringLiteral("*")});
  return filters;
}

QString DialogStartFolder(const QString& last) {
  // Fallback chain: the given folder if it still exists, then the user's music folder, then the
  // home folder.
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
  if (!music.isEmpty() && QFileInfo(music).isDir()) return music;
  return QDir::homePath();
}

QString FileDialogAsk(FileDialogService* dialogs, bool save, std::int16_t filterSet,
                      QWidget* owner) {
  // With no dialog service the answer is an empty string, the same as a cancelled dialog.
  if (!dialogs) return {};
  // Sets 2 and 3 are list files. They open in the remembered list folder, and any other set opens
  // in the current working folder.
  const bool listFiles = filterSet == 2 || filterSet == 3;
  FileDialogRequest request;
  request.save = save;
  request.filters = FileFilterSet(filterSet);
  request.folder = listFiles ? DialogStartFolder(StrtMO::ListFolderRead()) : QDir::currentPath();
  request.owner = owner;
  const QString chosen = dialogs->Show(request);
  // A cancelled dialog returns empty and leaves the remembered list folder unchanged.
  if (listFiles && !chosen.isEmpty()) StrtMO::ListFolderWrite(QFileInfo(chosen).absolutePath());
  return chosen;
}

QString FolderDialogAsk(FileDialogService* dialogs, const QString& start, QWidget* owner) {
  // A folder request ignores filters and the save flag. It starts at `start` through the same
  // fallback chain.
  if (!dialogs) return {};
  FileDialogRequest request;
  request.folderOnly = true;
  request.folder = DialogStartFolder(start);
  request.owner = owner;
  return dialogs->Show(request);
}

namespace {

// Qt reads the patterns, separated by blanks, from the last parentheses of each name filter.
QString NameFilters(const QList<FileFilter>& filters) {
  QStringList names;
  for (const FileFilter& filter : filters) {
    // "*.mid;*.MID" becomes "*.mid *.MID". The full entry reads "description (*.mid *.MID)", and
    // entries are joined with ";;".
    const QString patterns = filter.pattern.split(u';', Qt::SkipEmptyParts).join(u' ');
    names << filter.description + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return names.join(QStringLiteral(";;"));
}

}  // namespace

QString QtFileDialogs::Show(const FileDialogRequest& request) {
  // A folder-only request takes precedence over `save` and ignores the filters.
  if (request.folderOnly)
    return QFileDialog::getExistingDirectory(request.owner, QString(), request.folder);
  const QString filter = NameFilters(request.filters);
  if (request.save)
    return QFileDialog::getSaveFileName(request.owner, QString(), request.folder, filter);
  return QFileDialog::getOpenFileName(request.owner, QString(), request.folder, filter);
}

QStringList QtFileDialogs::ShowSeveral(const FileDialogRequest& request) {
  // Always an open dialog for several files. The `save` and `folderOnly` flags are not consulted.
  return QFileDialog::getOpenFileNames(request.owner, QString(), request.folder,
                                       NameFilters(request.filters));
}

}  // namespace qrv::player
