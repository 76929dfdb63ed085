// The cover of the track that plays, as a file in the user's runtime folder, so that the desktop's
// media controls can show it by its URL. One file at a time: the last one is removed when the
// cover changes and when the player closes; files left by a player that did not close are
// removed when the next one starts.
#pragma once

#include <QByteArray>
#include <QString>

namespace qrv::player {

class CoverFile {
 public:
  // `folder` is where the files go (the runtime folder); empty keeps none.
  explicit CoverFile(QString folder);
  ~CoverFile();
  CoverFile(const CoverFile&) = delete;
  CoverFile& operator=(const CoverFile&) = delete;

  // The file:// URL of a file holding `bytes` (a picture of type `mime`); empty when there are no
  // bytes or the file cannot be written. The same bytes again keep the same file.
  QString Url(const QByteArray& bytes, const QString& mime);

 private:
  void Remove();

  const QString folder_;
  QString path_;  // the file written last; empty when none
  size_t hash_ = 0;
  int serial_ = 0;
};

}  // namespace qrv::player
