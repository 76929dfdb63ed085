// History rules of the play list model, applied in memory and saved in one write.
#include "player/playlist/FileHistory.h"

#include <algorithm>

namespace qrv::playlist {
namespace {

const QString kSection = QStringLiteral("FileList");
const QString kCount = QStringLiteral("COUNT");

QString ListKey(int index) { return QStringLiteral("LIST") + QString::number(index); }

// A missing or empty COUNT gives 0, and other values are clamped, e.g. "25" gives 10 and "-3"
// gives 0.
int CountOf(const profile::IniDocument& doc) {
  const auto value = doc.Value(kSection, kCount);
  if (!value || value->isEmpty()) return 0;
  return std::clamp(profile::ProfileInt(*value), 0, FileHistory::kLimit);
}

// What a later read of a key returns after `value` was written (blanks and quotes go).
QString ReadBack(const QString& value) {
  // Values without leading or trailing blanks or a leading quote are returned as they are. Any
  // other value is put through a scratch document, so entries_ holds what reading the saved file
  // would give, and later duplicate checks compare against that.
  if (value.isEmpty() || (!value.front().isSpace() && !value.back().isSpace() &&
                          value.front() != u'"' && value.front() != u'\''))
    return value;  // nothing for the reader to take away
  profile::IniDocument scratch;
  scratch.SetValue(kSection, kCount, value);
  return scratch.Value(kSection, kCount).value_or(QString());
}

bool Recordable(const QString& name) {
  return !name.isEmpty() && !name.contains(u'\r') && !name.contains(u'\n') &&
         !name.contains(QChar(u'\0'));
}

}  // namespace

FileHistory::FileHistory(QString settingsFile)
    : file_(std::move(settingsFile)), doc_(profile::IniDocument::Load(file_)) {
  // All ten slots are loaded whatever COUNT says; missing keys become empty texts.
  count_ = CountOf(doc_);
  for (int i = 0; i < kLimit; ++i)
    entries_[i] = doc_.Value(kSection, ListKey(i + 1)).value_or(QString());
}

void FileHistory::Record(const QString& name) {
  if (!Recordable(name)) return;
  // A name already present anywhere in the ten slots ends the call without writing.
  if (count_ > 0 && std::find(entries_.begin(), entries_.end(), name) != entries_.end()) return;
  // Full: every name moves down one slot and the new one goes last. With A..J held, recording K
  // gives LIST1=B … LIST9=J, LIST10=K, COUNT stays 10. The snapshot makes each moved value the one
  // from before this round.
  if (count_ >= kLimit) {
    const std::array<QString, kLimit> before = entries_;
    for (int j = 2; j <= kLimit; ++j) Write(ListKey(j - 1), before[j - 1]);
    Write(ListKey(kLimit), name);
    Write(kCount, QString::number(kLimit));
    return;
  }
  // Not full: with COUNT 3 the name goes to LIST4 and COUNT becomes 4.
  Write(ListKey(count_ + 1), name);
  Write(kCount, QString::number(count_ + 1));
}

void FileHistory::Write(const QString& key, const QString& value) {
  // A key keeps its first position in keyOrder_ however often it is written again, and only its
  // value in written_ changes.
  if (!written_.contains(key)) keyOrder_.append(key);
  written_.insert(key, value);
  if (key == kCount) {
    count_ = value.toInt();  // always a number of ours
    return;
  }
  // Drops the four letters of "LIST", so "LIST10" gives 10 and slot 9.
  const int index = key.mid(4).toInt();
  entries_[index - 1] = ReadBack(value);
}

bool FileHistory::Commit() {
  // With nothing recorded the file is left untouched and counts as success.
  if (keyOrder_.isEmpty()) return true;
  // The pending changes are cleared before the save, so a failed save does not repeat them on the
  // next Commit.
  for (const QString& key : keyOrder_) doc_.SetValue(kSection, key, written_.value(key));
  keyOrder_.clear();
  written_.clear();
  return doc_.Save(file_);
}

// Loads the file anew on each call, independent of any FileHistory instance.
int FileHistory::Count(const QString& settingsFile) {
  return CountOf(profile::IniDocument::Load(settingsFile));
}

QString FileHistory::Entry(const QString& settingsFile, int index) {
  return profile::IniDocument::Load(settingsFile)
      .Value(kSection, ListKey(index))
      .value_or(QString());
}

}  // namespace qrv::playlist
