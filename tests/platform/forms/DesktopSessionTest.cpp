// The window system and the face scale a session gets.
#include <gtest/gtest.h>

#include "platform/forms/DesktopSession.h"

using qrv::forms::PlatformChoose;
using qrv::forms::ScaleFactorChoose;
using qrv::forms::ScaleRounding;
using qrv::forms::SessionChoice;
using qrv::forms::SessionEnvironment;

TEST(DesktopSession, PlatformBySessionAndChoice) {
  const SessionChoice xwayland{};
  const SessionChoice native{true};
  const struct {
    const char* name;
    SessionEnvironment env;
    SessionChoice choice;
    std::optional<QString> expected;
  } cases[] = {
      {"X11 session: Qt's own choice", {"", "", ":0", ""}, xwayland, QString()},
      {"X11 session, native chosen: no Wayland there", {"", "", ":0", ""}, native, QString()},
      {"Wayland with XWayland", {"", "wayland-0", ":1", ""}, xwayland, QStringLiteral("xcb")},
      {"Wayland, native chosen", {"", "wayland-0", ":1", ""}, native, QStringLiteral("wayland")},
      {"Wayland without XWayland", {"", "wayland-0", "", ""}, xwayland, QStringLiteral("wayland")},
      // the user's own platform always wins
      {"platform named", {"wayland", "wayland-0", ":1", ""}, xwayland, QString()},
      {"offscreen named", {"offscreen", "", "", ""}, native, QString()},
      // without the Wayland plugin: XWayland where it is there, else nothing fits
      {"native chosen, no plugin",
       {"", "wayland-0", ":1", "", false},
       native,
       QStringLiteral("xcb")},
      {"no XWayland, no plugin", {"", "wayland-0", "", "", false}, xwayland, std::nullopt},
      // a Wayland display that is not there: the X display, else nothing fits
      {"stale Wayland name", {"", "gone", ":0", "", true, false}, native, QStringLiteral("xcb")},
      {"no socket, no X", {"", "gone", "", "", true, false}, xwayland, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, PlatformChoose(c.env, c.choice));
  }
}

TEST(DesktopSession, FractionalScaleFactorsBecomeWholeOnes) {
  const auto env = [](const char* factor) { return SessionEnvironment{"", "", ":0", factor}; };
  const SessionChoice nearest{false, ScaleRounding::Nearest};
  const SessionChoice smaller{false, ScaleRounding::Smaller};
  const SessionChoice larger{false, ScaleRounding::Larger};
  const SessionChoice doubled{false, ScaleRounding::Nearest, true};
  const struct {
    const char* factor;
    SessionChoice choice;
    QString expected;  // empty: left as it is
  } cases[] = {
      {"", nearest, ""},
      {"1", nearest, ""},
      {"2", larger, ""},
      {"1.25", nearest, "1"},
      {"1.5", nearest, "2"},
      {"1.75", nearest, "2"},
      {"1.5", smaller, "1"},
      {"1.25", larger, "2"},
      {"2.5", smaller, "2"},
      {"0.5", smaller, "1"},  // never below one
      // the doubled face on a screen of scale 1; a factor the user gave is kept
      {"", doubled, "2"},
      {"1", doubled, ""},
      {"1.5", doubled, "2"},
      // what Qt cannot read it ignores; so does the choice
      {"abc", nearest, ""},
      {"-1.5", nearest, ""},
      {"inf", nearest, ""},
      {"nan", nearest, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.factor) + " rounding " +
                 std::to_string(static_cast<int>(c.choice.rounding)));
    EXPECT_EQ(c.expected, ScaleFactorChoose(env(c.factor), c.choice));
  }
}
