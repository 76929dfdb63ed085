// A track's tags as the player shows them: TagLib's reading of every kind, with an MP3 file's
// ID3v1 tag (read by our own reader, in its code page) weighed against its ID3v2 tag.
#pragma once

#include <QString>

#include "platform/tags/TagRecord.h"

namespace qrv::MP3ID {

// Which tag of an MP3 file with both wins a text: the fuller one (ID3v1 texts are cut at 30
// bytes), or the ID3v1 tag whenever it has the text.
enum class TagOrder { Fuller, Id3v1First };

// The order the player uses; Fuller until set. Set from the settings at start and by the
// options window.
TagOrder CurrentTagOrder();
void TagOrderSet(TagOrder order);

// The tags of `path`: title, artist, album, track number, length, cover, ReplayGain and lyrics.
// A MIDI file has none here (its title has a reader of its own). Empty when the file has no tag
// or cannot be read. A file read before and unchanged since is answered from memory.
tags::TagRecord TrackTags(const QString& path, TagOrder order);
inline tags::TagRecord TrackTags(const QString& path) { return TrackTags(path, CurrentTagOrder()); }

// The title the tags give `path`, trimmed; empty when they give none.
QString TrackTitle(const QString& path);

}  // namespace qrv::MP3ID
