// Display servers a test starts for itself, each ended with the test: an Xvfb X server, and a
// headless Wayland compositor (weston) with XWayland. Plus what the X server shows of the
// windows, read by the x11_window_probe client.
#pragma once

#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <optional>

namespace qrv::test {

// Waits up to `ms` for `ready`, checking every 50 ms.
inline bool WaitFor(const std::function<bool()>& ready, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!ready()) {
    if (clock.elapsed() > ms) return false;
    QThread::msleep(50);
  }
  return true;
}

// A process that is asked to end with SIGTERM, then killed, when the owner ends.
class ServerProcess {
 public:
  ServerProcess() = default;
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
      process.kill();
      process.waitForFinished(3000);
    }
  }
  QProcess process;
};

// An Xvfb server on a display number it picked itself, 1280 x 900.
class XvfbServer {
 public:
  XvfbServer() {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) return;
    // "-displayfd 1" writes the display number it chose on standard output
    server_.process.start(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
         QStringLiteral("0"), QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"),
         QStringLiteral("tcp")});
    QByteArray out;
    WaitFor(
        [&] {
          server_.process.waitForReadyRead(50);
          out += server_.process.readAllStandardOutput();
          return out.contains('\n') || server_.process.state() == QProcess::NotRunning;
        },
        10000);
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (ok) display_ = QStringLiteral(":%1").arg(number);
  }
  // ":N", or empty when Xvfb is missing or did not start
  QString Display() const { return display_; }

 private:
  ServerProcess server_;
  QString display_;
};

// A headless weston with XWayland, on a socket in a runtime folder of its own.
class WestonServer {
 public:
  WestonServer() {
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty()) return;
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    socket_ = QStringLiteral("qrv-test-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
      env.remove(QString::fromLatin1(name));
    server_.process.setProcessEnvironment(env);
    server_.process.setProcessChannelMode(QProcess::MergedChannels);
    server_.process.start(
        QStringLiteral("weston"),
        {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--xwayland"),
         QStringLiteral("--socket=") + socket_, QStringLiteral("--width=1280"),
         QStringLiteral("--height=900"), QStringLiteral("--idle-time=0"),
         QStringLiteral("--no-config"), QStringLiteral("--use-pixman"), QStringLiteral("--debug")});
    const QString socketFile = runtime_.path() + u'/' + socket_;
    if (!WaitFor([&] { return QFile::exists(socketFile) && !XDisplayRead().isEmpty(); }, 15000))
      return;
    display_ = XDisplayRead();
  }
  // The Wayland socket's name, and XWayland's ":N"; empty when weston did not come up.
  QString Socket() const { return display_.isEmpty() ? QString() : socket_; }
  QString XDisplay() const { return display_; }
  QString RuntimeFolder() const { return runtime_.path(); }
  // weston's log so far (read from its pipe without an event loop)
  QString Log() {
    server_.process.waitForReadyRead(20);
    return log_ += QString::fromLocal8Bit(server_.process.readAll());
  }

  // What the compositor shows now (its screenshot client, allowed by "--debug"); a null image
  // when it could not be taken.
  QImage Screenshot() const {
    QTemporaryDir folder;
    QProcess shooter;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    shooter.setProcessEnvironment(env);
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    shooter.waitForFinished(10000);
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return shots.isEmpty() ? QImage() : QImage(folder.filePath(shots.first()));
  }

 private:
  // XWayland's display as weston's log names it once it listens.
  QString XDisplayRead() {
    static const QRegularExpression listening(QStringLiteral("listening on display (:\\d+)"));
    const QRegularExpressionMatch m = listening.match(Log());
    return m.hasMatch() ? m.captured(1) : QString();
  }

  QTemporaryDir runtime_;
  ServerProcess server_;
  QString socket_;
  QString display_;
  QString log_;
};

// One mapped window with a name, as the X server holds it.
struct XWindow {
  QString id;
  QRect rect;
  int shapeRectangles = 0;
  QString name;
};

// The mapped named windows of `display`.
inline QList<XWindow> XWindows(const QString& display) {
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display);
  probe.setProcessEnvironment(env);
  probe.start(QStringLiteral(QRV_X11_WINDOW_PROBE), {QStringLiteral("list")});
  probe.waitForFinished(10000);
  QList<XWindow> windows;
  for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n')) {
    const QStringList f = line.split(u' ');
    if (f.size() < 7) continue;
    windows.append({f[0], QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()),
                    f[5].toInt(), f.mid(6).join(u' ')});
  }
  return windows;
}

// The first mapped window named `name` on `display`, waiting up to `ms` for it.
inline std::optional<XWindow> XWindowWait(const QString& display, const QString& name, int ms) {
  std::optional<XWindow> found;
  WaitFor(
      [&] {
        for (const XWindow& w : XWindows(display)) {
          if (w.name == name) found = w;
        }
        return found.has_value();
      },
      ms);
  return found;
}

// The pixels of window `id` on `display`; a null image when they cannot be read.
inline QImage XWindowGrab(const QString& display, const QString& id, const QString& file) {
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display);
  probe.setProcessEnvironment(env);
  probe.start(QStringLiteral(QRV_X11_WINDOW_PROBE), {QStringLiteral("grab"), id, file});
  probe.waitForFinished(10000);
  return QImage(file);
}

// Whether `patch` appears pixel for pixel somewhere in `image`.
inline bool ContainsPatch(const QImage& image, const QImage& patch) {
  const QImage a = image.convertToFormat(QImage::Format_RGB32);
  const QImage b = patch.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y + b.height() <= a.height(); ++y) {
    for (int x = 0; x + b.width() <= a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(0, 0)) continue;
      bool all = true;
      for (int py = 0; py < b.height() && all; ++py)
        for (int px = 0; px < b.width() && all; ++px)
          all = a.pixel(x + px, y + py) == b.pixel(px, py);
      if (all) return true;
    }
  }
  return false;
}

}  // namespace qrv::test
