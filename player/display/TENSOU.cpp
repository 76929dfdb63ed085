// The hidden buffers of the panel: their colours at creation, the face copy and fonts.
#include "player/display/TENSOU.h"

#include <QFontMetrics>

namespace qrv::display {

QSize MeasureLabel::Extent(const QString& text) const {
  const QFontMetrics metrics(font);
  return {metrics.horizontalAdvance(text), metrics.height()};
}

TENSOU::TENSOU() {
  P5.BackColorSet(qRgb(192, 192, 192));
  P6[0].BackColorSet(qRgb(0, 0, 0));
  P6[1].BackColorSet(qRgb(255, 255, 255));
  // every buffer starts empty: the face, the panel fitting and the skin give them their sizes
  for (forms::PictureBox* box :
       {&p2, &P3, &P4, &P5, &P6[0], &P6[1], &TIM, &PALL, &PTRAC[0], &PTRAC[1]}) {
    box->SizeSet(QSize(0, 0));
    box->ForeColorSet(qRgb(0, 0, 0));
  }
  for (auto* store : {&CTB, &CTBB}) {
    for (forms::PictureBox& box : *store) {
      box.SizeSet(QSize(0, 0));
      box.AutoSizeSet(true);
    }
  }
}

void TENSOU::FaceTake(const forms::PictureBox& Picture1) {
  p2.SizeSet(Picture1.size());
  p2.Image() = Picture1.Image().copy();
}

void TENSOU::FontSet(const QFont& font) {
  for (forms::PictureBox* box : {&P4, &TIM, &PALL, &PTRAC[0], &PTRAC[1]}) box->setFont(font);
  TitleFontSet(font);
  measure.font = font;
}

void TENSOU::TitleFontSet(const QFont& font) {
  for (forms::PictureBox* box : {&P5, &P6[0], &P6[1]}) box->setFont(font);
  sMOJI.font = font;
}

}  // namespace qrv::display
