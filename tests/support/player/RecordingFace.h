// A face for tests: keeps what engines and playback control tell the main window, in order.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <map>

#include "player/display/Face.h"

namespace qrv::test {

class RecordingFace final : public player::Face {
 public:
  void InfoLineSet(int line, const QString& text) override {
    calls << QStringLiteral("InfoLineSet(%1,%2)").arg(line).arg(text);
    if (line >= 1 && line <= 4) lines[static_cast<std::size_t>(line - 1)] = text;
  }
  QString InfoLine(int line) const override {
    // Uses the same 1 to 4 range as InfoLineSet and answers an empty string outside it.
    return line >= 1 && line <= 4 ? lines[static_cast<std::size_t>(line - 1)] : QString();
  }
  void TitlePassReset() override { calls << QStringLiteral("TitlePassReset"); }
  int SeekBarWidth() const override { return seekBarWidth; }
  void TimerEnable(player::FaceTimer timer, bool on) override {
    // Any timer other than Tclock is written as "PMT".
    calls << QStringLiteral("TimerEnable(%1,%2)")
                 .arg(timer == player::FaceTimer::Tclock ? "TCLOCK" : "PMT")
                 .arg(on ? "on" : "off");
    timers[timer] = on;
  }
  bool TimerEnabled(player::FaceTimer timer) const override {
    // A timer that was never enabled counts as off. RealEnginesTest's TickUntil stops ticking as
    // soon as this answers false for Tclock.
    const auto it = timers.find(timer);
    return it != timers.end() && it->second;
  }
  std::optional<QString> BadgeDraw(const QString& badge) override {
    calls << QStringLiteral("BadgeDraw(%1)").arg(badge);
    // Records the badge first, then hands back whatever the test put in badgeError.
    return badgeError;
  }
  void PanelReset() override { calls << QStringLiteral("PanelReset"); }
  void BoxRepaint(player::Control box) override {
    calls << QStringLiteral("BoxRepaint(%1)").arg(BoxName(box));
  }
  void TrackCountersClear() override { calls << QStringLiteral("TrackCountersClear"); }
  void RevealDraw(player::Control target, const QString& text, std::int32_t restoreFlag) override {
    calls << QStringLiteral("RevealDraw(%1,%2,%3)").arg(BoxName(target), text).arg(restoreFlag);
  }
  void TrackNoDraw(const QString& number, const QString& count) override {
    calls << QStringLiteral("TrackNoDraw(%1,%2)").arg(number, count);
  }
  void GradTextDraw(display::GradMember member, const QString& text) override {
    calls << QStringLiteral("GradTextDraw(%1,%2)").arg(MemberName(member), text);
  }
  void WipeRestore(player::Control target) override {
    calls << QStringLiteral("WipeRestore(%1)").arg(BoxName(target));
  }
  void TimeShow(display::GradMember member, const QString& text) override {
    calls << QStringLiteral("TimeShow(%1,%2)").arg(MemberName(member), text);
  }
  void SeekBarClear() override { calls << QStringLiteral("SeekBarClear"); }
  void SeekBarLine(int x1, int y1, int x2, int y2, std::int32_t color) override {
    calls
        << QStringLiteral("SeekBarLine(%1,%2,%3,%4,%5)").arg(x1).arg(y1).arg(x2).arg(y2).arg(color);
  }
  void SeekMarkDraw(std::int32_t centerX, std::int16_t r, std::int16_t lastRow,
                    std::int32_t color) override {
    calls
        << QStringLiteral("SeekMarkDraw(%1,%2,%3,%4)").arg(centerX).arg(r).arg(lastRow).arg(color);
  }
  void SeekBarRefresh() override { calls << QStringLiteral("SeekBarRefresh"); }
  void MenuItemEnable(player::FaceMenuItem item, bool on) override {
    calls << QStringLiteral("MenuItemEnable(%1,%2)")
                 .arg(item == player::FaceMenuItem::NextPrev ? "NextPrev" : "CdControl")
                 .arg(on ? "on" : "off");
  }
  void LyricsWindowShow() override { calls << QStringLiteral("LyricsWindowShow"); }
  QWidget* OwnerWindow() override { return nullptr; }

  static QString BoxName(player::Control box) {
    // The box is named by its row in the layout table, so recorded names follow that table.
    return QString::fromLatin1(player::layout::Row(box).name);
  }
  static QString MemberName(display::GradMember member) {
    switch (member) {
      case display::GradMember::ElapsedTime:
        return QStringLiteral("ElapsedTime");
      case display::GradMember::TotalTime:
        return QStringLiteral("TotalTime");
      case display::GradMember::FrameRate:
        return QStringLiteral("FrameRate");
    }
    // A member outside the three cases above gives an empty name.
    return {};
  }

  QStringList calls;             // every call that changes the face, in order
  std::array<QString, 4> lines;  // information lines 1 to 4
  // Only timers passed to TimerEnable appear here, each with the last state it was given.
  std::map<player::FaceTimer, bool> timers;
  int seekBarWidth = 253;             // the built-in seek bar's width
  std::optional<QString> badgeError;  // what BadgeDraw answers
};

}  // namespace qrv::test
