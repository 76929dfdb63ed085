// The lines of an INI file as read and as they will be written: untouched lines keep their
// bytes; changed and new lines are encoded from their text.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/text/CodePage.h"

namespace qrv::profile {

struct IniLine {
  QString text;        // the line decoded, without its line end
  QByteArray raw;      // the bytes as read, without the line end; used while not edited
  QByteArray end;      // "\r\n" or "\n" as read; empty for a last line without one
  bool edited = true;  // changed or new: written from `text`
};

struct IniLines {
  std::vector<IniLine> lines;
  text::FileEncoding encoding = text::FileEncoding::Cp932;  // as read; CP932 for a new file

  // The line end for new lines: the file's first line end, or CR LF.
  QByteArray NewLineEnd() const;
};

// Splits the bytes of a file into lines. Only CR LF and LF end a line; a lone CR stays in it.
IniLines SplitIniBytes(QByteArrayView bytes);

// Splits text held in memory the same way; every line is new and ends in CR LF.
IniLines SplitIniText(QStringView text);

// The bytes to write: untouched lines as read, changed and new lines in the file's encoding,
// every line but a last one read without an end followed by a line end. A CP932 file that
// must take a text CP932 cannot hold becomes UTF-8 with BOM; its untouched lines are then
// converted (bytes that were not valid CP932 are carried over as they are). nullopt with the
// reason when a line cannot be converted so that it reads as before.
std::optional<QByteArray> JoinIniLines(const IniLines& file, QString& reason);

}  // namespace qrv::profile
