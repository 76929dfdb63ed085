// The player's volume: the settings record's value, the output's gain and the delayed write.
#include "player/control/PlayerVolume.h"

#include "platform/audio/AudioOutput.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {
namespace {

constexpr int kWriteDelayMs = 1000;

}  // namespace

PlayerVolume::PlayerVolume(StrtMO& settings) : settings_(settings) {
  writeDelay_.setSingleShot(true);
  writeDelay_.setInterval(kWriteDelayMs);
  connect(&writeDelay_, &QTimer::timeout, this, &PlayerVolume::Flush);
  audio::AudioOutput::Instance().SetVolume(Percent());
}

PlayerVolume::~PlayerVolume() { Flush(); }

int PlayerVolume::Percent() const { return settings_.record.volume; }

void PlayerVolume::Set(int percent) {
  const std::int16_t limited = StrtMO::VolumeLimit(percent);
  if (limited != settings_.record.volume) {
    settings_.record.volume = limited;
    audio::AudioOutput::Instance().SetVolume(limited);
    pending_ = true;
    writeDelay_.start();
  }
  emit Changed(limited);  // also at a limit, so the face shows that the end is reached
}

void PlayerVolume::Flush() {
  writeDelay_.stop();
  if (!pending_) return;
  pending_ = false;
  settings_.VolumeWrite(settings_.record.volume);
}

}  // namespace qrv::player
