// The tag editor's command line and saving.
#pragma once

#include <QString>
#include <QStringList>

#include "tagsmith/FileStamp.h"
#include "tagsmith/MP3ID.h"

namespace qrv::tagsmith::tagmain {

// The value of `key` in a tool command line, quoted or plain (text::ArgRead).
QString ArgValue(const QString& commandLine, const QString& key);

// The file to edit, or the message that refuses to start.
struct StartFile {
  QString file;     // the path as named
  QString refusal;  // the message to show before ending, empty when the file may be edited
};

// The file the program's arguments name. Joined by one blank they are read as the tool command
// line: for the mode "A" the file is the value of "FILENAME" (a quoted value exactly, a plain one
// without its double quotes). A single argument that is no tool command line is the file itself
// (text::ArgumentName); any other command line is trimmed and stripped of double quotes. The
// file must not be empty and must end in ".mp3" (in any case).
StartFile StartFileOf(const QStringList& arguments);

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
