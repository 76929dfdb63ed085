// `MTEST`: the small window that hosts the media player control `MP` and doubles as the video
// window of the Windows Media engine.
#pragma once

#include <QWidget>
#include <cstdint>

#include "platform/mediaplayer/MediaPlayer.h"
#include "player/engines/FormFrame.h"

namespace qrv::player {

class MTEST final : public QWidget {
  Q_OBJECT

 public:
  // Loads the form: caption, initial sizes, centred on the screen, not yet shown.
  MTEST();

  mediaplayer::MediaPlayer& MP() { return *mp_; }

  // The form's outer size: the inner area plus the frame.
  int FormWidth() const { return width() + FormFrame::kWidth; }
  int FormHeight() const { return height() + FormFrame::kHeight; }
  void FormSizeSet(int formWidth, int formHeight);

  // 0 after the form loads, -1 once it has been activated.
  std::int16_t Activated() const { return activated_; }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CenterOnScreen();

  mediaplayer::MediaPlayer* mp_;  // child of this form
  std::int16_t activated_ = 0;    // -1 once activated; the resize rule waits for it
};

}  // namespace qrv::player
