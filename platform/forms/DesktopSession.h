// The kind of desktop session the programs' windows run in: the window-system plugin chosen
// before the application starts, the scale the skinned faces are drawn at, and what the windows
// may do on the session they got.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace qrv::forms {

// How a fractional screen scale becomes the whole number the faces are drawn at.
enum class ScaleRounding { Nearest = 0, Smaller = 1, Larger = 2 };

// What the user chose for the session (read from the settings before the application starts).
struct SessionChoice {
  bool nativeWayland = false;  // run as a Wayland client even where XWayland is there
  ScaleRounding rounding = ScaleRounding::Nearest;
  bool doubled = false;  // faces twice as large on a screen of scale 1
};

// The session's variables as the program found them.
struct SessionEnvironment {
  QString platform;           // QT_QPA_PLATFORM
  QString waylandDisplay;     // WAYLAND_DISPLAY
  QString display;            // DISPLAY (set for a Wayland session's XWayland too)
  QString scaleFactor;        // QT_SCALE_FACTOR
  bool waylandPlugin = true;  // Qt's Wayland platform plugin is installed
  bool waylandSocket = true;  // the socket WAYLAND_DISPLAY names is there
};

// The window-system plugin to ask for, or empty to leave Qt's own choice. A platform the user
// named is kept. On a Wayland session the skinned windows go through XWayland ("xcb"), where
// shapes and positions work, unless the user chose the native client (and its plugin is
// installed) or no XWayland is there. A Wayland display whose socket is missing counts as
// none. Nothing fits (no X display, and no usable Wayland display or plugin): nothing.
std::optional<QString> PlatformChoose(const SessionEnvironment& env, const SessionChoice& choice);

// The global scale factor to set, or empty to leave it: a fractional QT_SCALE_FACTOR becomes a
// whole one by the rounding chosen, and the doubled face asks for 2 where no factor was given.
QString ScaleFactorChoose(const SessionEnvironment& env, const SessionChoice& choice);

// Before the application object exists: sets the plugin and the scale factor chosen above and
// makes Qt round every screen's own scale to a whole number the same way, so each picture
// pixel of a face covers a square of whole screen pixels. When no plugin fits it says so on the
// error output for `program` and returns false.
bool SessionPrepare(const char* program, const SessionChoice& choice);

// After the application started: whether it runs as a native Wayland client, where a window
// can neither place itself nor learn where it is, so docking only places the companion windows
// once when they are first shown and the window places are not stored.
bool NativeWayland();

// Prepares a top-level window that will be shaped like its picture, before it is first shown:
// a Wayland compositor takes no window shape, so there the window gets a transparent
// background and the parts its outline cuts away stay unpainted.
void ShapedWindowPrepare(QWidget& window);

}  // namespace qrv::forms
