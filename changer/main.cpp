// Entry of the converter: converts the files of its command line one after another and ends,
// with exit code 1 when any of them did not convert.
#include <QApplication>

#include "changer/QRChanger.h"
#include "platform/forms/DisplayCheck.h"
#include "platform/forms/QtTranslations.h"
#include "platform/system/ProgramFolder.h"

int main(int argc, char** argv) {
  if (!qrv::forms::DisplayCheck("QRChanger")) return 1;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("QRChanger"));
  qrv::forms::QtTranslationsInstall(app);  // Qt's own buttons and dialogs in Japanese
  QGuiApplication::setDesktopFileName(QStringLiteral("QRChanger"));
  QApplication::setQuitOnLastWindowClosed(false);
  return qrv::changer::QRChanger::Main(QApplication::arguments().mid(1), qrv::sys::LibraryFolder());
}
