// Breadth-first listing of a folder tree with std::filesystem: one listing per folder gives both
// its sub-folders and its files, and no file is opened.
#include "player/playlist/FileSearch.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>

#include "platform/text/NativePath.h"
#include "player/playlist/MediaKind.h"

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

std::optional<FolderId> IdOf(const fs::path& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return std::nullopt;
  return FolderId{info.st_dev, info.st_ino};
}

// A file system of the kernel's state, processes and devices, which holds no media and whose
// files can block or change while they are listed.
bool KernelFileSystem(const fs::path& folder) {
  struct statfs info {};
  if (::statfs(folder.c_str(), &info) != 0) return false;
  switch (static_cast<unsigned long>(info.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case PSTOREFS_MAGIC:
    case BPF_FS_MAGIC:
    case BINFMTFS_MAGIC:
    case EFIVARFS_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
    case NSFS_MAGIC:
      return true;
    default:
      return false;
  }
}

// The folders a search lists: each once, and none of the system's pseudo file systems. The
// device folder is named by place, since its file system (devtmpfs, or a tmpfs in a container)
// looks like any memory file system.
class Visits {
 public:
  Visits() {
    for (const char* system : {"/dev", "/proc", "/sys"})
      if (const auto id = IdOf(system)) skipped_.insert(*id);
  }

  bool First(const fs::path& folder) {
    const auto id = IdOf(folder);
    if (!id || skipped_.count(*id) != 0 || !seen_.insert(*id).second) return false;
    return !KernelFileSystem(folder);
  }

 private:
  std::set<FolderId> seen_;
  std::set<FolderId> skipped_;
};

// Paths in the file system's bytes as text, without loss (see PathFromNative).
QString FromPath(const fs::path& p) { return text::PathFromNative(p.native()); }

// A media ending in the file system's bytes (ASCII, compared without case).
bool MediaEnding(const std::string& name) {
  return name.size() >= 3 &&
         IsSearchedMediaName(QString::fromLatin1(name.data() + name.size() - 3, 3));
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

bool IsSearchedMediaName(QStringView name) { return SearchGroupOf(name) != SearchGroup::None; }

QStringList SearchTree(const QString& root, const std::atomic<bool>& cancel,
                       const SearchProgress& progress) {
  const fs::path top(text::NativePath(root).toStdString());
  Visits visits;
  if (!visits.First(top)) return {};
  std::vector<fs::path> folders;
  QStringList rootFiles;
  QStringList found;
  ListFolder(top, folders, rootFiles);
  for (size_t i = 0; i < folders.size() && !cancel; ++i) {
    const fs::path folder = folders[i];  // the list grows while it is walked
    if (!visits.First(folder)) continue;
    ListFolder(folder, folders, found);
    if (progress) progress(static_cast<int>(i) + 1, static_cast<int>(found.size()));
  }
  found << rootFiles;
  return found;
}

}  // namespace qrv::playlist
