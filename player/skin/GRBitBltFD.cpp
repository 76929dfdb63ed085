// Caption strip by the frameless window hint.
#include "player/skin/GRBitBltFD.h"

#include <QWidget>

namespace qrv::player::GRBitBltFD {

void CaptionStrip(QWidget& form, bool force) {
  const bool frameless = form.windowFlags().testFlag(Qt::FramelessWindowHint);
  if (frameless && !force) return;
  const QSize client = form.size();
  const QPoint place = form.pos();
  const bool shown = form.isVisible();
  // changing the flags hides a shown window; Qt sizes top-level windows by their client area
  form.setWindowFlags((form.windowFlags() | Qt::Window) ^ Qt::FramelessWindowHint);
  form.resize(client);
  form.move(place);
  if (shown) form.show();
}

}  // namespace qrv::player::GRBitBltFD
