// Qt's Japanese catalogue loaded from the folder the system's Qt keeps its translations in.
#include "platform/forms/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace qrv::forms {

bool QtTranslationsInstall(QCoreApplication& app) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // qtbase holds the texts of the widgets; the older combined catalogue "qt" serves where the
  // system ships only that one.
  for (const char* catalogue : {"qtbase_ja", "qt_ja"}) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromLatin1(catalogue), folder)) continue;
    translator->setParent(&app);  // lives as long as the application
    QCoreApplication::installTranslator(translator.release());
    return true;
  }
  return false;
}

}  // namespace qrv::forms
