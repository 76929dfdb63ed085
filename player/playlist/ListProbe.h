// What an "#EXTINF" line tells of a media file: its length and a title.
#pragma once

#include <QString>

namespace qrv::playlist {

struct ListedFacts {
  qint64 seconds = -1;  // whole seconds, rounded; -1 when unknown
  QString title;        // the file's own title tag; empty when it has none
};

// A MIDI file is measured by its tempo map, every other file by its container (through the
// media library, loaded on first use). A file that cannot be read gives -1 and no title.
ListedFacts ListedFactsOf(const QString& path);

}  // namespace qrv::playlist
