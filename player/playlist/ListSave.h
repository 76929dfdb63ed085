// The save command of a play list: the list written in the format its name calls for, and a
// name the player's own format cannot hold offered as a ".m3u8" list instead.
#pragma once

#include "player/playlist/ListWrite.h"

namespace qrv::playlist {

// Writes `entries` under `chosen` (completed by ListFileNameComplete). When a ".qrv" or ".m3u"
// list would need a name CP932 cannot hold, nothing is written: the user is told which name,
// and asked whether to save the list as ".m3u8" beside it (M3u8NameFor) instead; Yes writes
// that file. The result is that of the file written last (not ok when none was).
ListWriteResult ListSave(const QString& chosen, const QList<ListEntry>& entries);

// The question asked for `unencodable` when the list `path` cannot hold it.
QString Cp932RefusalQuestion(const QString& unencodable, const QString& path);

}  // namespace qrv::playlist
