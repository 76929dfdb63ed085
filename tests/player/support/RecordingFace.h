// A face for tests: keeps what engines and playback control tell the main window, in order.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <map>

#include "player/skin/Face.h"

namespace qrv::test {

class RecordingFace final : public player::Face {
 public:
  void InfoLineSet(int line, const QString& text) override {
    calls << QStringLiteral("InfoLineSet(%1,%2)").arg(line).arg(text);
    if (line >= 1 && line <= 4) lines[static_cast<std::size_t>(line - 1)] = text;
  }
  QString InfoLine(int line) const override {
    return line >= 1 && line <= 4 ? lines[static_cast<std::size_t>(line - 1)] : QString();
  }
  int SeekBarWidth() const override { return seekBarWidth; }
  void TimerEnable(player::FaceTimer timer, bool on) override {
    calls << QStringLiteral("TimerEnable(%1,%2)")
                 .arg(timer == player::FaceTimer::Tclock ? "TCLOCK" : "PMT")
                 .arg(on ? "on" : "off");
    timers[timer] = on;
  }
  bool TimerEnabled(player::FaceTimer timer) const override {
    const auto it = timers.find(timer);
    return it != timers.end() && it->second;
  }

  QStringList calls;             // every call that changes the face, in order
  std::array<QString, 4> lines;  // information lines 1 to 4
  std::map<player::FaceTimer, bool> timers;
  int seekBarWidth = 253;  // the built-in seek bar's width
};

}  // namespace qrv::test
