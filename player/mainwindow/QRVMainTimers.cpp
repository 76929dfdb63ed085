// Main window timers: the title line, the status glyph, the analyzer and the status tick.
#include "player/mainwindow/QRVMain.h"
#include "player/playlist/MediaKind.h"

namespace qrv::player {

void QRVMain::TimersCreate() {
  // named children, so the timers can be found by their control names
  const std::pair<QTimer*, const char*> named[] = {
      {&moji2_, "MOJI2"}, {&jyout_, "JYOUT"}, {&pmt_, "PMT"}, {&tclock_, "TCLOCK"}};
  for (const auto& [timer, name] : named) {
    timer->setParent(this);
    timer->setObjectName(QString::fromLatin1(name));
  }
  moji2_.setInterval(100);  // the first tick sets the title interval
  jyout_.setInterval(1010);
  pmt_.setInterval(50);
  tclock_.setInterval(1000);
  connect(&moji2_, &QTimer::timeout, this, &QRVMain::Moji2Tick);
  connect(&jyout_, &QTimer::timeout, this, &QRVMain::JyoutTick);
  connect(&pmt_, &QTimer::timeout, this, &QRVMain::PmtTick);
  connect(&tclock_, &QTimer::timeout, this, &QRVMain::TclockTick);
}

void QRVMain::Moji2Tick() {
  display::TitleTrack track;
  if (transport_) {
    track.playMode = transport_->PlayMode();
    track.entryNumber = transport_->EntryNumber();
    track.fileName = transport_->CurrentFile();
    track.mediaKind = transport_->CurrentKind();
  }
  const int next = owners_.panel.TitleTick(track);
  if (next > 0) {
    moji2_.setInterval(next);
  } else {
    moji2_.stop();  // an interval of 0 switches the timer off
  }
}

void QRVMain::JyoutTick() {
  owners_.panel.StatusGlyphTick(owners_.playback.playState);
  emit StatusTicked();
}

void QRVMain::PmtTick() {
  const SettingsRecord& record = owners_.settings.record;
  if (record.analyzerOff != 1 && analyzer_) {
    if (record.highSpeedMode == 1) {
      analyzer_->AnalyzerLoop();
    } else {
      analyzer_->AnalyzerDraw(record.analyzerKind);
    }
  }
  AnalyzerTimerCheck();  // a tick with nothing to do (next time) stops the timer
}

void QRVMain::AnalyzerSet(AnalyzerHook* analyzer) {
  if (analyzer_) analyzer_->LoopEndedCall({});
  analyzer_ = analyzer;
  if (analyzer_) analyzer_->LoopEndedCall([this] { AnalyzerTimerCheck(); });
  AnalyzerTimerCheck();
}

// The timer runs only while a tick would draw or start the high-speed frames, so a switched-off
// analyzer costs no wake-ups; it starts at once when that changes.
void QRVMain::AnalyzerTimerCheck() {
  const SettingsRecord& record = owners_.settings.record;
  const bool useful = pmtOn_ && analyzer_ && record.analyzerOff != 1 &&
                      !(record.highSpeedMode == 1 && analyzer_->LoopRunning());
  if (useful && !pmt_.isActive()) pmt_.start();
  if (!useful) pmt_.stop();
}

void QRVMain::TclockTick() {
  if (!transport_) return;
  const bool running = tclock_.isActive();
  transport_->StatusTick();
  const std::int32_t frames = transport_->FrameCounterTake();
  // a tick that switched the timer off (the play list ended) has left the face empty
  const bool switchedOff = running && !tclock_.isActive();
  if (!switchedOff && transport_->CurrentKind() != playlist::kKindAvi)
    owners_.panel.FrameRateShow(frames);
  emit StatusTicked();
}

}  // namespace qrv::player
