// Path helpers on POSIX paths.
#include "platform/text/PathText.h"

namespace qrv::text {

QString FolderOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  // For example, "a/b.txt" gives "a/" and "/x" gives "/".
  return slash < 0 ? QString() : path.left(slash + 1);
}

SplitPath PathSplit(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  // When there is no slash, slash is -1, so mid(0) gives the whole path as the file name.
  return {path.mid(slash + 1), slash < 0 ? QString() : path.left(slash + 1)};
}

QString WithTrailingSlash(const QString& folder) {
  QString out = folder;
  while (out.size() > 1 && out.endsWith(u'/')) out.chop(1);
  // "/a//" is first chopped to "/a" and then becomes "/a/"; "/" keeps its single slash, and an
  // empty folder becomes "/".
  if (!out.endsWith(u'/')) out += u'/';
  return out;
}

bool EndsWithNoCase(const QString& name, QStringView ext) {
  return name.endsWith(ext, Qt::CaseInsensitive);
}

}  // namespace qrv::text
