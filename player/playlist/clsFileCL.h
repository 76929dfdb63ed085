// The play list model: the current file, the play list with one media kind per entry, and the
// recent-file history.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "player/playlist/FileHistory.h"
#include "player/playlist/MediaKind.h"

namespace qrv::playlist {

// One instance lives for the run; names are kept as given (case included).
class clsFileCL {
 public:
  struct Setup {
    QString settingsFile;                     // the file holding section "FileList"
    std::function<KindSwitches()> switches;   // the switches now; defaults when empty
    std::function<void(qint16)> playModeSet;  // receives 1 when a list file filled the list
  };

  explicit clsFileCL(Setup setup);
  clsFileCL(const clsFileCL&) = delete;
  clsFileCL& operator=(const clsFileCL&) = delete;

  // Mode 0 sets the current file (flag 1: kind 10, no history), mode 1 appends to the play
  // list, mode 2 selects audio CD. List files are read into the play list.
  void FileSet(qint16 mode, const QString& path, qint16 flag);
  // FileSet (flag 0) for each of `paths` in order, the history written once at the end: a drop
  // of thousands of files writes the settings file once, not once a file.
  void FilesSet(qint16 mode, const QStringList& paths);

  // Mode 0: the current file; mode 1: entry `number` (1 when 0), empty when missing.
  QString FileGet(qint16 mode, qint32 number) const;

  // Mode 0: the current kind ("0" when none); mode 1: the kind of entry `number` (1 when 0),
  // empty when missing; mode 2: "6".
  QString TypeGet(qint16 mode, qint32 number) const;

  // Mode 1: the title the list file gave entry `number` (1 when 0), for showing where the file
  // has no title of its own; empty when it gave none, for other modes and missing entries.
  QString ListedTitle(qint16 mode, qint32 number) const;

  // Mode 0 clears the current file, mode 1 removes entry `number` (1 when 0), mode 99 empties
  // the play list.
  void FileDel(qint16 mode, qint32 number);

  qint32 FileCount() const;

  // What FileSet would make of `path` in `column` with the switches now.
  KindResult KindOf(const QString& path, KindColumn column) const;

  // History entry "LIST" + index; empty when missing.
  QString FileListGet(qint16 index) const;

  // The number of history entries (0 to 10).
  qint16 ListCount() const;

 private:
  struct Entry {
    QString path;
    qint16 kind;
    QString title;  // from the list file ("#EXTINF"); empty when none
  };

  void SetCurrent(const QString& path, qint16 flag);
  void Append(const QString& path);
  void ListFileRead(const QString& listPath);
  void FileListSet(const QString& name);
  void HistoryCommitOutermost();  // ends one FileSet level; the outermost writes the history
  KindSwitches Switches() const;
  const Entry* EntryAt(qint32 number) const;

  Setup setup_;
  QString current_;  // the file of single-file play; "CD-DA" in CD mode
  qint16 currentKind_ = kKindNone;
  QList<Entry> entries_;  // the play list in play order
  int depth_ = 0;         // nesting of FileSet calls (a list file appends through FileSet)
  std::optional<FileHistory> history_;  // history changes of the outermost FileSet call
};

}  // namespace qrv::playlist
