// Whole-file reads and replacements: the one way the programs replace a file the user keeps (the
// settings file, list files, the search result with its style sheet and DTD). A file that exists
// but cannot be read is told apart from a missing one, and a replacement that fails at any step,
// the last write and sync included, leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>

namespace qrv::profile {

struct ReadOutcome {
  enum class State {
    Read,     // bytes hold the whole file
    Missing,  // no such file (or no such folder)
    Failed,   // the file exists but could not be read; reason says why
  };
  State state = State::Missing;
  QByteArray bytes;  // the file's content when Read
  QString reason;    // the system's reason when Failed
};

// Reads the whole file.
ReadOutcome ReadWholeFile(const QString& path);

struct WriteOutcome {
  bool ok = false;
  QString reason;  // the system's reason when not ok
};

// Replaces the file's content with `bytes`, creating the file when it is missing. The new
// content goes to a temporary file beside it, which is synced and renamed over the file; the
// result is ok only when the write, the sync and the rename all succeeded (a full disk often
// fails only at the sync), and on any failure the temporary file is removed and the old file
// stays. When the folder refuses the temporary file or the rename (a folder the user may not
// write to, a read-only or bind-mounted place) and the file itself exists, the file is
// rewritten in place: room for the new length is reserved first, then one write, a truncate to
// the new length and a sync; a write or sync that fails puts the old content and length back.
// A file that exists and may not be written is never replaced. A symbolic link stays a link:
// its target is written. Both functions call the system through sys::FileCallsInUse().
WriteOutcome ReplaceWholeFile(const QString& path, QByteArrayView bytes);

}  // namespace qrv::profile
