// The file-dialog filter sets and the QFileDialog behind the dialog service.
#include "player/control/FileDialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace qrv::player {

QList<FileFilter> FileFilterSet(std::int16_t set) {
  switch (set) {
    case 1:
      return {{QStringLiteral("RUREzavazSKINFile(*.QRK)"), QStringLiteral("*.qrk")}};
    case 2:
      return {{QStringLiteral("(*.m3u)"), QStringLiteral("*.m3u")},
              {QStringLiteral("(*.qrv)"), QStringLiteral("*.qrv")}};
    default:
      return {};
  }
}

QString QtFileDialogs::Show(const FileDialogRequest& request) {
  // Qt reads the pattern from the last parentheses of each name filter.
  QStringList names;
  for (const FileFilter& filter : request.filters)
    names << filter.description + QStringLiteral(" (") + filter.pattern + QLatin1Char(')');
  const QString filter = names.join(QStringLiteral(";;"));
  if (request.save)
    return QFileDialog::getSaveFileName(request.owner, QString(), request.folder, filter);
  return QFileDialog::getOpenFileName(request.owner, QString(), request.folder, filter);
}

}  // namespace qrv::player
