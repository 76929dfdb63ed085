// Path helpers on POSIX paths ("/" is the separator).
#pragma once

#include <QString>

namespace qrv::text {

// The path without its last component, keeping the trailing "/"; empty when it holds no "/".
QString FolderOf(const QString& path);

struct SplitPath {
  QString fileName;  // text after the last "/" (the whole path when it has none)
  QString folder;    // text up to and including the last "/" (empty when none)
};

// Splits a path into its file name and its folder.
SplitPath PathSplit(const QString& path);

// The folder with exactly one trailing "/".
QString WithTrailingSlash(const QString& folder);

// True when the last characters of `name` equal `ext` ignoring case ("mp3", ".qrv", ...).
bool EndsWithNoCase(const QString& name, QStringView ext);

}  // namespace qrv::text
