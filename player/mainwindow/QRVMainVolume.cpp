// Main window: the keys of the key table, the volume on the mouse wheel and the volume notice
// over the title line.
#include <QKeyEvent>
#include <QWheelEvent>

#include "player/Messages.h"
#include "player/control/PlayerVolume.h"
#include "player/mainwindow/KeyTable.h"
#include "player/mainwindow/QRVMain.h"

namespace qrv::player {
namespace {

constexpr int kNoticeMs = 1500;   // how long the volume stays over the title line
constexpr int kWheelNotch = 120;  // angle delta of one wheel notch

constexpr std::int16_t kPlaying = 1;
constexpr std::int16_t kPaused = 3;
constexpr std::int16_t kPlayingRepeat = 4;

}  // namespace

void QRVMain::VolumeSet(PlayerVolume* volume) {
  if (volume_) disconnect(volume_, nullptr, this, nullptr);
  volume_ = volume;
  if (volume_) connect(volume_, &PlayerVolume::Changed, this, &QRVMain::VolumeNoticeShow);
}

void QRVMain::VolumeNoticeShow(int percent) {
  if (!noticeEnd_) {
    noticeEnd_ = new QTimer(this);
    noticeEnd_->setObjectName(QStringLiteral("VolumeNotice"));
    noticeEnd_->setInterval(kNoticeMs);
    connect(noticeEnd_, &QTimer::timeout, this, &QRVMain::VolumeNoticeEnd);
  }
  owners_.panel.TitleNoticeShow(Messages::VolumeNotice(percent));
  noticeEnd_->start();
}

void QRVMain::VolumeNoticeEnd() {
  noticeEnd_->stop();
  owners_.panel.TitleNoticeEnd();
  if (moji2_.isActive()) Moji2Tick();  // the title comes back at once, not a tick later
}

// Each notch up raises the volume a step, each notch down lowers it; a fine-grained wheel adds
// its small turns up to whole notches.
void QRVMain::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (!volume_) return;
  wheelRest_ += event->angleDelta().y();
  const int notches = wheelRest_ / kWheelNotch;
  wheelRest_ -= notches * kWheelNotch;
  if (notches != 0) volume_->Step(notches * PlayerVolume::kStep);
}

bool QRVMain::KeyCommandRun(int key, Qt::KeyboardModifiers held) {
  const auto command = KeyCommandOf(key, held);
  if (!command) return false;
  const std::int16_t state = owners_.playback.playState;
  const bool playing = state == kPlaying || state == kPlayingRepeat;
  const auto menu = [this](MenuCommand item) {
    if (popupMenu_) popupMenu_->CommandRun(item);
  };
  switch (*command) {
    case KeyCommand::VolumeUp:
    case KeyCommand::VolumeDown:
      if (volume_)
        volume_->Step(*command == KeyCommand::VolumeUp ? PlayerVolume::kStep
                                                       : -PlayerVolume::kStep);
      return true;
    case KeyCommand::Open:
      menu(MenuCommand::Open);
      return true;
    case KeyCommand::PlayList:
      menu(MenuCommand::PlayList);
      return true;
    case KeyCommand::Manual:
      menu(MenuCommand::Manual);
      return true;
    default:
      break;
  }
  if (!transport_) return true;
  switch (*command) {
    case KeyCommand::PlayPause:
      if (playing || state == kPaused)
        transport_->PauseToggle();
      else
        transport_->PlayStart();
      break;
    case KeyCommand::Play:
      if (state == kPaused)
        transport_->PauseToggle();
      else if (!playing)
        transport_->PlayStart();
      break;
    case KeyCommand::Pause:
      if (playing || state == kPaused) transport_->PauseToggle();
      break;
    case KeyCommand::SeekBack:
    case KeyCommand::SeekForward:
      transport_->SeekStep(*command == KeyCommand::SeekForward ? 1 : 2, kKeySeekSeconds);
      break;
    case KeyCommand::Previous:
      transport_->TrackSkip(2);
      break;
    case KeyCommand::Next:
      transport_->TrackSkip(1);
      break;
    case KeyCommand::Stop:
      transport_->PlayStop();
      break;
    default:
      break;
  }
  return true;
}

}  // namespace qrv::player
