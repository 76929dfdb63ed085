// `QRVCL128`: the AVI operations and the AVI window's lifetime.
#include "player/display/Face.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/engines/QRVCL128.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::player {

// Created once and reused until unloaded. `aviPlace_` is passed so the position survives unloads;
// the owner window matters only while nothing has been saved.
QRVAVI& QRVCL128::AviFormLoad() {
  if (!aviForm_) aviForm_ = std::make_unique<QRVAVI>(aviPlace_, links_.face.OwnerWindow());
  return *aviForm_;
}

// Destroying the window makes its destructor write its position into `aviPlace_`.
void QRVCL128::AviFormUnload() { aviForm_.reset(); }

std::int32_t QRVCL128::AviStart(const QString& file, QString& minutes, QString& seconds) {
  const bool fullScreen = links_.settings.aviFullScreen == 1;
  QRVAVI& form = AviFormLoad();
  // The window is shown only for full-screen. Otherwise it stays hidden and the device uses its
  // own window.
  if (fullScreen) form.show();
  const QSize video = QRVContorl128b::AviSizeRead(file);
  // The outer size is the video plus the frame. For example, a 320 x 240 video asks for 320 +
  // `kWidth` by 240 + `kHeight`, so the picture area matches the video.
  form.FormSizeSet(video.width() + FormFrame::kWidth, video.height() + FormFrame::kHeight);
  mci_.AviOpen(form.Picture1(), file, !fullScreen);
  const std::int32_t length = LengthTake(mci_.AviLength(), minutes, seconds);
  mci_.AviFrameStep(QStringLiteral("1"));  // shows the first frame
  mci_.AviPlay();
  Notify("_AVI_1", file);
  return length;
}

void QRVCL128::AviEnd(std::int16_t how) {
  End(how, &QRVContorl128b::AviStop, &QRVContorl128b::AviClose);
}

// AVI pauses by stopping; play goes on from there.
void QRVCL128::AviPauseToggle() {
  // Any value other than 1 or 0 sets neither flag.
  const int mode = mci_.AviMode();
  links_.PauseToggle(
      mode == 1, mode == 0, [&] { mci_.AviStop(); }, [&] { mci_.AviPlay(); });
}

std::int32_t QRVCL128::AviPosGet(QString& minutes, QString& seconds) {
  return PositionTake(mci_.AviPosition(), minutes, seconds);
}

}  // namespace qrv::player
