// Lyrics kept inside a track's tags, read into the shared timed-lyrics reader: synced lines with
// their times, else the unsynced text as lines without times (shown as one still page).
#pragma once

#include <QByteArray>

#include "platform/lyrics/TimedLyrics.h"
#include "platform/tags/TagRecord.h"

namespace qrv::mediakm {

// The tags' lyrics in the reader's text form (UTF-8, "[mm:ss.xx]" before each synced line);
// empty when the tags hold none.
QByteArray TagLyricsText(const tags::TagRecord& record);

// Loads the tags' lyrics into `lyrics`; false (and `lyrics` untouched) when there are none.
bool TagLyricsLoad(lyrics::LyricsText& lyrics, const tags::TagRecord& record);

}  // namespace qrv::mediakm
