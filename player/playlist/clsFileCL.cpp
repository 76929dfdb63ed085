// Play list model: media-kind decisions, the play list, list reading and history recording.
#include "player/playlist/clsFileCL.h"

#include "player/playlist/ListFile.h"

namespace qrv::playlist {
namespace {

constexpr qint16 kModeSingle = 0;
constexpr qint16 kModeList = 1;
constexpr qint16 kModeCd = 2;
// Mode 99 is taken only by FileDel, where it empties the play list; FileSet and FilesSet do
// nothing with it.
constexpr qint16 kModeAll = 99;

}  // namespace

clsFileCL::clsFileCL(Setup setup) : setup_(std::move(setup)) {}

// The switches are fetched for every decision, so a setting changed between calls applies to the
// next file; an empty function gives the defaults.
KindSwitches clsFileCL::Switches() const {
  return setup_.switches ? setup_.switches() : KindSwitches{};
}

void clsFileCL::FileSet(qint16 mode, const QString& path, qint16 flag) {
  // Raised before any work, so a list file that appends through FileSet nests one level deeper and
  // does not write the history early.
  ++depth_;
  if (mode == kModeSingle)
    SetCurrent(path, flag);
  else if (mode == kModeList)
    Append(path);
  else if (mode == kModeCd) {
    // CD mode records no history, so HistoryCommitOutermost finds nothing to write.
    current_ = QStringLiteral("CD-DA");
    currentKind_ = kKindCdda;
  }
  HistoryCommitOutermost();
}

void clsFileCL::FilesSet(qint16 mode, const QStringList& paths) {
  ++depth_;
  for (const QString& path : paths) FileSet(mode, path, 0);
  HistoryCommitOutermost();
}

void clsFileCL::HistoryCommitOutermost() {
  // For FilesSet with three paths the depth goes 1, then 2 and back to 1 for each path, and
  // reaches 0 only at the end: one commit; the reset starts the next outermost call afresh.
  if (--depth_ == 0 && history_) {
    history_->Commit();  // write failures are the settings store's, as for every write
    history_.reset();
  }
}

void clsFileCL::SetCurrent(const QString& path, qint16 flag) {
  current_ = path;
  // Flag 1 returns before FileListSet, so the name is kept as the current file but never enters
  // the history.
  if (flag == 1) {
    currentKind_ = kKindReserved;
    return;
  }
  const KindResult r = MediaKindOf(path, KindColumn::Single, Switches());
  switch (r.verdict) {
    case KindVerdict::Media:
      currentKind_ = r.kind;
      break;
    case KindVerdict::Refused:
      // A refused file clears the current file yet still reaches the history below.
      current_.clear();
      currentKind_ = kKindNone;
      break;
    case KindVerdict::ListFile:
      ListFileRead(path);
      break;
    case KindVerdict::NotMedia:
      break;
  }
  FileListSet(path);
}

void clsFileCL::Append(const QString& path) {
  const KindResult r = MediaKindOf(path, KindColumn::Entry, Switches());
  // Only a media verdict becomes an entry: a "mov" is not media in this column, and refused names
  // are dropped; every path still goes to the history.
  if (r.verdict == KindVerdict::Media) entries_.append(Entry{path, r.kind, {}});
  if (r.verdict == KindVerdict::ListFile) ListFileRead(path);
  FileListSet(path);
}

void clsFileCL::ListFileRead(const QString& listPath) {
  for (const ListEntry& listed : ListFileAccepted(listPath)) {
    const qsizetype before = entries_.size();
    // Going through FileSet reads nested list files too; the title is set only when the entry
    // count grew, that is, when the path was media.
    FileSet(kModeList, listed.path, 0);
    if (entries_.size() > before) entries_.last().title = listed.title;
  }
  if (!entries_.isEmpty() && setup_.playModeSet) setup_.playModeSet(1);
}

void clsFileCL::FileListSet(const QString& name) {
  if (!history_) history_.emplace(setup_.settingsFile);
  history_->Record(name);
}

// Number 0 means entry 1; with three entries, 4 or -1 gives null.
const clsFileCL::Entry* clsFileCL::EntryAt(qint32 number) const {
  const qint32 n = number == 0 ? 1 : number;
  if (n < 1 || n > entries_.size()) return nullptr;
  return &entries_[n - 1];
}

QString clsFileCL::FileGet(qint16 mode, qint32 number) const {
  if (mode == kModeSingle) return current_;
  if (mode != kModeList) return {};
  const Entry* e = EntryAt(number);
  return e ? e->path : QString();
}

QString clsFileCL::TypeGet(qint16 mode, qint32 number) const {
  if (mode == kModeSingle) return QString::number(currentKind_);
  if (mode == kModeCd) return QString::number(kKindCdda);
  if (mode != kModeList) return {};
  const Entry* e = EntryAt(number);
  return e ? QString::number(e->kind) : QString();
}

QString clsFileCL::ListedTitle(qint16 mode, qint32 number) const {
  if (mode != kModeList) return {};
  const Entry* e = EntryAt(number);
  return e ? e->title : QString();
}

void clsFileCL::FileDel(qint16 mode, qint32 number) {
  if (mode == kModeSingle) {
    current_.clear();
    currentKind_ = kKindNone;
  } else if (mode == kModeList) {
    // Repeats EntryAt's mapping of 0 to entry 1 for the index removed.
    if (EntryAt(number)) entries_.removeAt((number == 0 ? 1 : number) - 1);
  } else if (mode == kModeAll) {
    entries_.clear();
  }
}

qint32 clsFileCL::FileCount() const { return static_cast<qint32>(entries_.size()); }

KindResult clsFileCL::KindOf(const QString& path, KindColumn column) const {
  return MediaKindOf(path, column, Switches());
}

QString clsFileCL::FileListGet(qint16 index) const {
  return FileHistory::Entry(setup_.settingsFile, index);
}

qint16 clsFileCL::ListCount() const {
  return static_cast<qint16>(FileHistory::Count(setup_.settingsFile));
}

}  // namespace qrv::playlist
