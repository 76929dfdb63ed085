// `sList`: the play-list window. Pages through the play list (or an audio CD's tracks) by
// itself, each page first with full paths and then with titles, or runs the entries along one
// scrolling line; a right click on a line plays that entry.
#pragma once

#include <QTimer>
#include <functional>

#include "player/windows/docked/DockedWindow.h"
#include "player/windows/docked/sListPages.h"

namespace qrv::player {

class sList final : public DockedWindow {
  Q_OBJECT

 public:
  // `entryPlay` stops what plays, makes n the current entry (the current CD track on an audio
  // CD) and starts it.
  sList(const WindowLinks& links, std::function<void(std::int32_t)> entryPlay);

  // Loads the window picture, sizes the window and the list area and shapes the window.
  std::int16_t RisyonListEx();
  // Draws the current line texts into the list area.
  void subtext();

  // `Timer1` (100 ms): draws the page or the scrolling line when it changed. `Timer2` (5 s):
  // the next page, or the scrolling line's refill.
  void Timer1Tick();
  void Timer2Tick();

  sListPages::ListPager& Pager() { return pager_; }

 protected:
  void Form_Load() override;
  void TimersStop() override;

 private:
  sListPages::Source SourceNow() const;
  void AreaRightClick(int y);
  void FontTake();

  std::function<void(std::int32_t)> entryPlay_;
  QTimer timer1_;
  QTimer timer2_;
  sListPages::ListPager pager_;
  QString drawn_;  // what the list area shows, to draw only on a change
};

}  // namespace qrv::player
