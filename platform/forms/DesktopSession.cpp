// The session's window system and scale, chosen before the application starts.
#include "platform/forms/DesktopSession.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qrv::forms {
namespace {

// A whole scale for `factor` by `rounding`, never below 1.
int WholeScale(double factor, ScaleRounding rounding) {
  // Nearest rounds halves away from zero, so a factor of 1.5 gives 2, the same as Larger, while
  // Smaller gives 1. A factor of 0.4 rounds to 0 and is then raised to 1.
  double whole = std::round(factor);
  if (rounding == ScaleRounding::Smaller) whole = std::floor(factor);
  if (rounding == ScaleRounding::Larger) whole = std::ceil(factor);
  return std::max(1, static_cast<int>(whole));
}

// Maps the chosen rounding onto Qt's own per-screen policy, so each screen's scale is rounded the
// same way as the global factor.
Qt::HighDpiScaleFactorRoundingPolicy Policy(ScaleRounding rounding) {
  switch (rounding) {
    case ScaleRounding::Smaller:
      return Qt::HighDpiScaleFactorRoundingPolicy::Floor;
    case ScaleRounding::Larger:
      return Qt::HighDpiScaleFactorRoundingPolicy::Ceil;
    case ScaleRounding::Nearest:
      break;
  }
  return Qt::HighDpiScaleFactorRoundingPolicy::Round;
}

// Whether Qt's Wayland platform plugin lies among its platform plugins.
bool WaylandPluginPresent() {
  // Looks for the plugin library in the platforms folder under Qt's plugin path; any file matching
  // the pattern counts.
  const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                       QStringLiteral("/platforms"));
  return !platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty();
}

// Whether the socket of the Wayland display `name` is there: a path as it is, a name in the
// runtime folder.
bool WaylandSocketPresent(const QString& name) {
  if (name.isEmpty()) return false;
  // A bare name such as "wayland-0" is looked for inside XDG_RUNTIME_DIR, while an absolute path
  // is checked as it is.
  const QString path = name.startsWith(u'/')
                           ? name
                           : qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + name;
  return QFileInfo::exists(path);
}

}  // namespace

std::optional<QString> PlatformChoose(const SessionEnvironment& env, const SessionChoice& choice) {
  // An empty string, not nothing, leaves the choice to Qt: a QT_QPA_PLATFORM the user set wins,
  // and without WAYLAND_DISPLAY there is no Wayland session to steer.
  if (!env.platform.isEmpty() || env.waylandDisplay.isEmpty()) return QString();
  const bool xwayland = !env.display.isEmpty();
  if (!env.waylandSocket) return xwayland ? std::optional(QStringLiteral("xcb")) : std::nullopt;
  // For example, with WAYLAND_DISPLAY and DISPLAY both set, the socket and plugin present and
  // nativeWayland off, this line is passed over and the next one gives "xcb".
  if (env.waylandPlugin && (choice.nativeWayland || !xwayland)) return QStringLiteral("wayland");
  if (xwayland) return QStringLiteral("xcb");
  return std::nullopt;
}

QString ScaleFactorChoose(const SessionEnvironment& env, const SessionChoice& choice) {
  // Without QT_SCALE_FACTOR, only the doubled face asks for something, namely 2.
  if (env.scaleFactor.isEmpty()) return choice.doubled ? QStringLiteral("2") : QString();
  bool ok = false;
  const double factor = env.scaleFactor.toDouble(&ok);
  // Qt itself ignores a factor it cannot read; so does this
  if (!ok || !(factor > 0) || !std::isfinite(factor)) return {};
  // "1.5" by Nearest becomes 2 and is returned as "2", whereas "2" is already whole, compares
  // equal and is left as the user set it.
  const int whole = WholeScale(factor, choice.rounding);
  if (whole == factor) return {};
  return QString::number(whole);
}

bool SessionPrepare(const char* program, const SessionChoice& choice) {
  const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
  const SessionEnvironment env{qEnvironmentVariable("QT_QPA_PLATFORM"),
                               wayland,
                               qEnvironmentVariable("DISPLAY"),
                               qEnvironmentVariable("QT_SCALE_FACTOR"),
                               WaylandPluginPresent(),
                               WaylandSocketPresent(wayland)};
  // Nothing here means no display can be used at all; the caller gets false and should not start
  // the application.
  const std::optional<QString> platform = PlatformChoose(env, choice);
  if (!platform) {
    std::fprintf(stderr,
                 "%s: the Wayland display \"%s\" cannot be used (its socket is missing, or Qt's "
                 "Wayland platform plugin qt6-wayland is not installed) and there is no X "
                 "display.\n",
                 program, qPrintable(wayland));
    return false;
  }
  // Written into the process environment, where Qt reads it when the application object is made,
  // so this must run before that.
  if (!platform->isEmpty()) qputenv("QT_QPA_PLATFORM", platform->toLatin1());
  if (const QString factor = ScaleFactorChoose(env, choice); !factor.isEmpty())
    qputenv("QT_SCALE_FACTOR", factor.toLatin1());
  // Qt honours this policy only when it is set before the QGuiApplication exists.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Policy(choice.rounding));
  return true;
}

bool NativeWayland() {
  // A prefix test, so any platform name beginning with "wayland" counts as native.
  return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

void ShapedWindowPrepare(QWidget& window) {
  // On other platforms the window is not changed here.
  if (NativeWayland()) window.setAttribute(Qt::WA_TranslucentBackground);
}

}  // namespace qrv::forms
