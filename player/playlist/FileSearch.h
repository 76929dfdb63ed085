// The media-file search over a folder tree, safe to run on a worker thread.
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace qrv::playlist {

// A file name that the search collects: its last three characters, compared without case, are
// one of "mp3", "mid", "mp2", "mp1", "rmp", "wav", "avi", "wma", "mpg", "asf".
bool IsSearchedMediaName(QStringView name);

// How far a search has come: folders listed and media files found so far.
using SearchProgress = std::function<void(int folders, int files)>;

// The media files under `root`, sub-folders breadth first and the root's own files last.
// Hidden entries (a leading ".") are skipped; a folder that cannot be read adds nothing; a folder
// reached again through a symbolic link is listed only once, so a link loop ends. The system's
// device, process and kernel folders (/dev, /proc, /sys and any pseudo file system of the
// kernel, wherever mounted) are not walked. Every path names its file's exact bytes, also when
// they are not UTF-8 (see PathFromNative). `cancel` set to true ends the search early with what
// it found so far. `progress` (may be empty) is called once per folder, on the searching thread.
QStringList SearchTree(const QString& root, const std::atomic<bool>& cancel,
                       const SearchProgress& progress = {});

}  // namespace qrv::playlist
