// Breadth-first listing of a folder tree with std::filesystem: one listing per folder gives both
// its sub-folders and its files, and no file is opened.
#include "player/playlist/FileSearch.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

#include "platform/text/NativePath.h"

namespace qrv::playlist {
namespace {

namespace fs = std::filesystem;

// Names a listing never takes.
bool Skipped(const std::string& name) {
  return name.empty() || name[0] == '.' || name == "pagefile.sys" || name == "?" ||
         name == "MSSCCPRJ.SCC";
}

// A folder's identity (device and inode), so a folder reached twice is listed once.
using FolderId = std::pair<dev_t, ino_t>;

bool FirstVisit(const fs::path& folder, std::set<FolderId>& seen) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return false;
  return seen.insert({info.st_dev, info.st_ino}).second;
}

// Paths in the file system's bytes as text, without loss (see PathFromNative).
QString FromPath(const fs::path& p) { return text::PathFromNative(p.native()); }

// A media ending in the file system's bytes (ASCII, compared without case).
bool MediaEnding(const std::string& name) {
  if (name.size() < 3) return false;
  char end[4] = {};
  for (int i = 0; i < 3; ++i)
    end[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[name.size() - 3 + i])));
  static const char* const kEndings[] = {"mp3", "mid", "mp2", "mp1", "rmp",
                                         "wav", "avi", "wma", "mpg", "asf"};
  for (const char* e : kEndings)
    if (std::memcmp(end, e, 3) == 0) return true;
  return false;
}

struct Entry {
  std::string name;
  bool folder = false;
};

// Lists one folder in name order: its sub-folders into `folders`, its media files into `files`.
void ListFolder(const fs::path& folder, std::vector<fs::path>& folders, QStringList& files) {
  std::vector<Entry> entries;
  std::error_code error;
  fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::string name = it->path().filename().native();
    if (Skipped(name)) continue;
    std::error_code typeError;
    if (it->is_directory(typeError)) {  // follows links; the visit set ends loops
      entries.push_back({std::move(name), true});
    } else if (MediaEnding(name) && it->is_regular_file(typeError)) {
      entries.push_back({std::move(name), false});
    }
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });
  for (Entry& entry : entries) {
    if (entry.folder)
      folders.push_back(folder / entry.name);
    else
      files << FromPath(folder / entry.name);
  }
}

}  // namespace

bool IsSearchedMediaName(QStringView name) {
  static const char* const kEndings[] = {"mp3", "mid", "mp2", "mp1", "rmp",
                                         "wav", "avi", "wma", "mpg", "asf"};
  const QStringView end = name.right(3);
  for (const char* e : kEndings)
    if (end.compare(QLatin1String(e), Qt::CaseInsensitive) == 0) return true;
  return false;
}

QStringList SearchTree(const QString& root, const std::atomic<bool>& cancel,
                       const SearchProgress& progress) {
  const fs::path top(text::NativePath(root).toStdString());
  std::set<FolderId> seen;
  FirstVisit(top, seen);
  std::vector<fs::path> folders;
  QStringList rootFiles;
  QStringList found;
  ListFolder(top, folders, rootFiles);
  for (size_t i = 0; i < folders.size() && !cancel; ++i) {
    const fs::path folder = folders[i];  // the list grows while it is walked
    if (!FirstVisit(folder, seen)) continue;
    ListFolder(folder, folders, found);
    if (progress) progress(static_cast<int>(i) + 1, static_cast<int>(found.size()));
  }
  found << rootFiles;
  return found;
}

}  // namespace qrv::playlist
