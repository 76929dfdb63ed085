// Entry of the converter: converts the files of its command line one after another and ends.
#include <QApplication>

#include "changer/CommandLine.h"
#include "changer/QRChanger.h"
#include "platform/system/ProgramFolder.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("QRChanger"));
  QGuiApplication::setDesktopFileName(QStringLiteral("QRChanger"));
  QApplication::setQuitOnLastWindowClosed(false);
  const qrv::changer::StartLine line = qrv::changer::ReadCommandLine(app.arguments().mid(1));
  std::unique_ptr<qrv::changer::Conversion> conversion =
      qrv::changer::QRChanger::LoadConversion(line.mode, qrv::sys::LibraryFolder());
  if (!conversion) return 1;
  qrv::changer::QRChanger changer(line, *conversion);
  QObject::connect(&changer, &qrv::changer::QRChanger::Done, &app, &QApplication::quit);
  changer.Start();
  return QApplication::exec();
}
