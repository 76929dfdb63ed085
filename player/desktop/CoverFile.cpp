// The cover of the playing track in the runtime folder.
#include "player/desktop/CoverFile.h"

#include <signal.h>

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace qrv::player {
namespace {

// The start of every cover file's name; RemoveStale finds the files of any player process by it.
const QString kPrefix = QStringLiteral("qrvplay-cover-");

// Takes the file ending from the end of the type, so "image/png" gives "png"; any other type,
// including an empty one, gives "jpg".
QString Ending(const QString& mime) {
  if (mime.endsWith(u"png", Qt::CaseInsensitive)) return QStringLiteral("png");
  if (mime.endsWith(u"gif", Qt::CaseInsensitive)) return QStringLiteral("gif");
  if (mime.endsWith(u"bmp", Qt::CaseInsensitive)) return QStringLiteral("bmp");
  return QStringLiteral("jpg");
}

// Removes the covers of players that are gone: their names carry the process number.
void RemoveStale(QDir folder) {
  for (const QString& name : folder.entryList({kPrefix + u'*'}, QDir::Files)) {
    // After the prefix a name reads "<process number>-<serial>.<ending>", so
    // "qrvplay-cover-4312-7.jpg" gives 4312; a name that does not parse gives 0, which counts as
    // gone.
    const qint64 pid = name.mid(kPrefix.size()).section(u'-', 0, 0).toLongLong();
    // Signal 0 only asks whether the process exists; EPERM means it exists under another user.
    const bool alive = pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
    // A file with this process's own number is removed too: at construction this object has
    // written none.
    if (!alive || pid == QCoreApplication::applicationPid()) folder.remove(name);
  }
}

}  // namespace

CoverFile::CoverFile(QString folder) : folder_(std::move(folder)) {
  if (!folder_.isEmpty()) RemoveStale(QDir(folder_));
}

CoverFile::~CoverFile() { Remove(); }

void CoverFile::Remove() {
  if (!path_.isEmpty()) QFile::remove(path_);
  path_.clear();
  hash_ = 0;
}

QString CoverFile::Url(const QByteArray& bytes, const QString& mime) {
  if (bytes.isEmpty() || folder_.isEmpty()) {
    Remove();
    return {};
  }
  // Equal bytes give an equal hash, so a repeated cover keeps its file and URL without being
  // written again.
  const size_t hash = qHash(bytes);
  if (path_.isEmpty() || hash != hash_) {
    Remove();
    // The serial gives each new cover a new name, for example "qrvplay-cover-4312-3.png".
    const QString path = QDir(folder_).filePath(QStringLiteral("%1%2-%3.%4")
                                                    .arg(kPrefix)
                                                    .arg(QCoreApplication::applicationPid())
                                                    .arg(++serial_)
                                                    .arg(Ending(mime)));
    QSaveFile file(path);
    // QSaveFile puts the file in place only on commit. On failure path_ stays empty after Remove,
    // so the next call writes again.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
      return {};
    path_ = path;
    hash_ = hash;
  }
  return QUrl::fromLocalFile(path_).toString(QUrl::FullyEncoded);
}

}  // namespace qrv::player
