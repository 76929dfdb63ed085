// The open and save file dialogs as a service, so tests can answer them like message boxes; the
// filter sets playback control hands to the options window, and the dialogs of the play-list
// editor.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace qrv::player {

// One description and pattern pair of a filter set.
struct FileFilter {
  QString description;  // shown to the user
  QString pattern;      // "*.qrk"
};

struct FileDialogRequest {
  bool save = false;          // the save dialog, else the open dialog
  bool folderOnly = false;    // a folder is chosen instead of a file; no filters
  QList<FileFilter> filters;  // in the order offered
  QString folder;             // where the dialog starts
  QWidget* owner = nullptr;   // the owning window (may be null)
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // The chosen path, or an empty text when the user cancels.
  virtual QString Show(const FileDialogRequest& request) = 0;
  // The open dialog taking several files at once: the chosen paths in the dialog's order, none
  // when the user cancels.
  virtual QStringList ShowSeveral(const FileDialogRequest& request) = 0;
};

// Filter set 1: skin files; set 2: list files to save; set 3: list files to read into the
// play-list editor. Any other set is empty.
QList<FileFilter> FileFilterSet(std::int16_t set);

// The filters of the menu's open dialog; the Windows Media and sound-format rows (both played by
// the media player control) only when `windowsMediaRow`.
// Names keep their case here, so "*.*" (every name with a dot) is offered as "*".
QList<FileFilter> MediaOpenFilters(bool windowsMediaRow);

// Where a dialog starts: `last` when it is a folder, else the music folder, else the home
// folder; never the program folder.
QString DialogStartFolder(const QString& last);

// The dialog of filter set 1, 2 or 3 on `dialogs` (none: nothing is asked): the chosen path, or an
// empty text. Skin files are looked for from the current folder (the settings folder); list
// files from the folder of the last list file chosen, else the music folder, and the chosen
// one's folder is kept for the next list dialog.
QString FileDialogAsk(FileDialogService* dialogs, bool save, std::int16_t filterSet,
                      QWidget* owner);

// The chosen folder on `dialogs` (none: nothing is asked), or an empty text; the dialog starts
// in `start` when it is a folder, else in the music folder.
QString FolderDialogAsk(FileDialogService* dialogs, const QString& start, QWidget* owner);

// QFileDialog, each pair becoming one name filter.
class QtFileDialogs final : public FileDialogService {
 public:
  QString Show(const FileDialogRequest& request) override;
  QStringList ShowSeveral(const FileDialogRequest& request) override;
};

}  // namespace qrv::player
