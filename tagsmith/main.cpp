// Entry of the tag editor: one MP3 file named on the command line, edited in one window.
#include <QApplication>

#include "platform/forms/DisplayCheck.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/QtTranslations.h"
#include "tagsmith/IDTAGEDIT.h"
#include "tagsmith/tagmain.h"

int main(int argc, char** argv) {
  if (!qrv::forms::DisplayCheck("tagsmith")) return 1;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tagsmith"));
  qrv::forms::QtTranslationsInstall(app);  // Qt's own buttons and dialogs in Japanese
  QGuiApplication::setDesktopFileName(QStringLiteral("tagsmith"));
  const qrv::tagsmith::tagmain::StartFile start =
      qrv::tagsmith::tagmain::StartFileOf(QApplication::arguments().mid(1));
  if (!start.refusal.isEmpty()) {
    qrv::forms::MsgBox(start.refusal);
    return 1;
  }
  qrv::tagsmith::IDTAGEDIT window(start.file);
  window.show();
  return QApplication::exec();
}
