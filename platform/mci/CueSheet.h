// A CUE sheet of a disc image: the files it names (found relative to the sheet), its tracks with
// their INDEX 00 and INDEX 01 marks in CD sectors (1/75 s) from the start of their file, and the
// TITLE and PERFORMER of the disc and of each track. Sheets are read as UTF-8 (with or without a
// byte-order mark) when valid, else as CP932.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace qrv::mci {

enum class CueFileKind {
  Binary,    // raw 16-bit little-endian stereo at 44.1 kHz, 2352 bytes a sector
  Motorola,  // the same, big-endian
  Wave,      // a sound file decoded to CD audio (WAVE or any other sound the decoder reads)
};

struct CueFile {
  QString path;  // absolute
  CueFileKind kind = CueFileKind::Binary;
};

// A place in the image: a sector counted from the start of one of the sheet's files.
struct CueMark {
  int file = 0;  // index into CueSheet::files
  qint64 sector = 0;
};

struct CueTrack {
  int number = 0;
  bool audio = true;
  int sectorBytes = 2352;         // bytes of one sector of this track in a raw file
  CueMark start;                  // INDEX 01
  std::optional<CueMark> pregap;  // INDEX 00, when the sheet gives one
  QString title;
  QString performer;
};

struct CueSheet {
  QString title;
  QString performer;
  QList<CueFile> files;
  QList<CueTrack> tracks;  // in the sheet's order, numbers rising
};

// Parses the text of a sheet whose files lie in `folder`. Null when the sheet is malformed: no
// track, a track before any FILE line or without INDEX 01, a time that is no mm:ss:ff, marks that
// go back within a file, or a named file that cannot be found.
std::optional<CueSheet> ParseCueSheet(const QString& text, const QString& folder,
                                      const QString& sheetName = QString());

// Reads and parses the sheet at `path`; null when it cannot be read or is malformed.
std::optional<CueSheet> ReadCueSheet(const QString& path);

// Whether `path` ends in ".cue" (any letter case).
bool IsCueSheetName(const QString& path);

}  // namespace qrv::mci
