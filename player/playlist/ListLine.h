// The lines of play lists other players write: "file:" URLs and "#EXTINF" titles.
#pragma once

#include <QString>
#include <optional>

namespace qrv::playlist {

// The local path of a "file:" URL line ("file:///music/a.mp3", "file://localhost/music/a.mp3",
// percent-encoded as UTF-8): nullopt when the line is no "file:" URL, an empty text when the URL
// names another host or no absolute path.
std::optional<QString> FileUrlPath(const QString& line);

// The title of an "#EXTINF:<seconds>[ attributes],<title>" line, trimmed (empty when the line
// has no comma); nullopt for every other line.
std::optional<QString> ExtinfTitle(const QString& line);

}  // namespace qrv::playlist
