// The tag editor's command line and saving.
#pragma once

#include <QString>

#include "tagsmith/FileStamp.h"
#include "tagsmith/MP3ID.h"

namespace qrv::tagsmith::tagmain {

// The value of `key` in a tool command line: found case-insensitively (first occurrence), from
// the second character after the key (the first being "=") up to the next ";" after the key, or
// to the end when no ";" follows. Empty when the key is absent.
QString ArgValue(const QString& commandLine, const QString& key);

// The file to edit, or the message that refuses to start.
struct StartFile {
  QString file;     // the path without double quotes
  QString refusal;  // the message to show before ending, empty when the file may be edited
};

// For the mode "A" the file is the value of "FILENAME", otherwise the whole command line
// trimmed; it must not be empty and must end in ".mp3" (in any case).
StartFile StartFileOf(const QString& commandLine);

enum class SaveOutcome {
  Written,  // the tag is on disk
  Failed,   // nothing was written; the caller shows the failure message
  Dropped,  // the user was told why nothing was written, or chose not to write
};

// Writes the texts and the genre (its low byte) as the file's tag, over `base`, the tag read at
// start (MP3ID::TagBuild). A text CP932 cannot hold is refused with a message naming its field;
// a file that changed since `readStamp` was taken is written only when the user agrees; a
// failure of the system is shown with its description.
SaveOutcome TagSave(const QString& file, const MP3ID::TagTexts& texts, qint32 genre,
                    QByteArrayView base, const FileStamp& readStamp);

}  // namespace qrv::tagsmith::tagmain
