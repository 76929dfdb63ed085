// A transport for tests: records what the main window asks of playback control, in order.
#pragma once

#include <QStringList>

#include "player/control/Transport.h"

namespace qrv::test {

class RecordingTransport final : public player::Transport {
 public:
  void PlayStart() override { calls << QStringLiteral("PlayStart"); }
  void PlayStop() override { calls << QStringLiteral("PlayStop"); }
  void PauseToggle() override { calls << QStringLiteral("PauseToggle"); }
  void StepForward() override { calls << QStringLiteral("StepForward"); }
  void StepBack() override { calls << QStringLiteral("StepBack"); }
  void TrackSkip(std::int16_t direction) override {
    calls << QStringLiteral("TrackSkip(%1)").arg(direction);
  }
  void SeekStep(std::int16_t direction, std::int32_t seconds) override {
    calls << QStringLiteral("SeekStep(%1,%2)").arg(direction).arg(seconds);
  }
  void SeekTo(std::int32_t x) override { calls << QStringLiteral("SeekTo(%1)").arg(x); }
  void SectionMark(std::int32_t x) override { calls << QStringLiteral("SectionMark(%1)").arg(x); }
  void Mp3StepPitchSet(std::int16_t step) override {
    calls << QStringLiteral("Mp3StepPitchSet(%1)").arg(step);
  }
  void DropOpen(const QStringList& names) override {
    // Names are joined with '|', so {"a.wav", "b.mid"} is recorded as "DropOpen(a.wav|b.mid)".
    calls << QStringLiteral("DropOpen(%1)").arg(names.join(u'|'));
  }
  void CommandLineOpen(const player::OpenTarget& target) override {
    calls << QStringLiteral("CommandLineOpen(%1)")
                 .arg(target.cdDa ? QStringLiteral("CD-DA") : target.files.join(u'|'));
  }
  void StatusTick() override { calls << QStringLiteral("StatusTick"); }
  void MediaClose() override { calls << QStringLiteral("MediaClose"); }
  void CdClose() override { calls << QStringLiteral("CdClose"); }
  void WmpRelease() override { calls << QStringLiteral("WmpRelease"); }
  void PlayListEmpty() override { calls << QStringLiteral("PlayListEmpty"); }
  void Mp3Free() override { calls << QStringLiteral("Mp3Free"); }

  std::int16_t PlayMode() const override { return playMode; }
  std::int32_t EntryNumber() const override { return entryNumber; }
  QString CurrentFile() const override { return currentFile; }
  std::int32_t CurrentKind() const override { return kind; }
  double SeekBarScale() const override { return scale; }
  std::int32_t Mp3EngineState() const override { return mp3State; }
  // Hands back the frames counted since the last take and resets the count. With frames = 7, the
  // first call answers 7 and the next answers 0.
  std::int32_t FrameCounterTake() override {
    const std::int32_t taken = frames;
    frames = 0;
    return taken;
  }

  QStringList calls;  // every operation, in order
  std::int16_t playMode = 0;
  // Starts at entry 1, not 0.
  std::int32_t entryNumber = 1;
  QString currentFile;
  std::int32_t kind = 0;
  double scale = 0.0;
  std::int32_t mp3State = 0;
  std::int32_t frames = 0;
};

}  // namespace qrv::test
