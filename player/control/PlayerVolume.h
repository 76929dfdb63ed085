// The player's own output volume: one value in the settings record ("VOLUME"), applied to the
// shared audio output, so every kind of medium plays at it.
#pragma once

#include <QObject>
#include <QTimer>

namespace qrv::player {

class StrtMO;

class PlayerVolume final : public QObject {
  Q_OBJECT

 public:
  // The step of a wheel notch or an arrow key, in percent.
  static constexpr int kStep = 5;

  // Applies the volume the settings hold to the output.
  explicit PlayerVolume(StrtMO& settings);
  // Writes a change not yet written.
  ~PlayerVolume() override;
  PlayerVolume(const PlayerVolume&) = delete;
  PlayerVolume& operator=(const PlayerVolume&) = delete;

  int Percent() const;
  // Sets the volume (limited to 0..100) and applies it at once. The settings file is written
  // once the changes pause, so turning the wheel writes the file only once.
  void Set(int percent);
  // Moves the volume by `delta` percent.
  void Step(int delta) { Set(Percent() + delta); }
  // Writes the volume now when a change is waiting to be written.
  void Flush();

 signals:
  // After every change, with the new volume.
  void Changed(int percent);

 private:
  StrtMO& settings_;
  QTimer writeDelay_;     // writes a change once the changes pause
  bool pending_ = false;  // a change waits to be written
};

}  // namespace qrv::player
