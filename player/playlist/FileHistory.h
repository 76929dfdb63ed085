// The recent-file history, section "FileList" of the settings file: up to ten names, oldest first.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

#include "platform/profile/IniDocument.h"

namespace qrv::playlist {

// Records names into the history. The section is read once; each `Record` follows the
// one-name rule on that copy; `Commit` writes the file once, ending exactly as if every
// name had been written in turn.
class FileHistory {
 public:
  static constexpr int kLimit = 10;

  explicit FileHistory(QString settingsFile);

  // Adds the name unless the history already holds it (exact, case-sensitive); with ten
  // entries the oldest falls out. Empty names and names with line breaks or NULs, which a
  // settings line cannot hold, are not recorded.
  void Record(const QString& name);

  // Writes the recorded changes; true when nothing had to be written or the save succeeded.
  bool Commit();

  // "COUNT" of the file, limited to 0..10; 0 when missing.
  static int Count(const QString& settingsFile);

  // "LIST" + index of the file, in full; empty when missing.
  static QString Entry(const QString& settingsFile, int index);

 private:
  void Write(const QString& key, const QString& value);

  QString file_;
  profile::IniDocument doc_;
  int count_ = 0;
  std::array<QString, kLimit> entries_;  // LIST1..LIST10 as a read returns them
  QStringList keyOrder_;                 // keys in the order of their first write
  QHash<QString, QString> written_;      // last value written per key
};

}  // namespace qrv::playlist
