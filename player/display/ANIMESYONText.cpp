// Gradient text: time and frame-rate boxes, the column reveal, the wipe, the counters and the
// title sprite. Each turns the black pixels of a printed buffer into table colours.
#include <QCoreApplication>
#include <algorithm>

#include "platform/forms/BitBlt.h"
#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "player/display/ANIMESYON.h"
#include "player/display/PanelPixels.h"
#include "player/display/STRVIEW.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::display {
namespace {

using forms::PictureBox;

// Table index step per row: 255 / the box height, to the nearest whole number.
int RowStep(int height) { return height > 0 ? detail::RoundHalfEven(255.0 / height) : 0; }

// The ramp of a member when "LCOLOR" is black: yellow to white for the times, cyan to white
// for the frame rate.
QRgb BlackTextRamp(GradMember member, int y) {
  // For row 3 this gives 57; from row 14 on, 19 * y passes 255 and is held there, so the lower
  // rows are white.
  const int rising = std::min(19 * y, 255);
  return member == GradMember::FrameRate ? qRgb(rising, 255, 255) : qRgb(255, 255, rising);
}

}  // namespace

// Picks the shown box and its print buffer by member, prints the text black into the buffer, and
// puts the face back on the box. Each black buffer pixel is then recoloured: the fixed ramp when
// textColor is 0, else infoTable at step * y for row y.
void ANIMESYON::GradTextDraw(GradMember member, const QString& text) {
  PictureBox* target = nullptr;
  PictureBox* buffer = nullptr;
  switch (member) {
    case GradMember::ElapsedTime:
      target = boxes_[player::Control::Ptime];
      buffer = &tensou_.TIM;
      break;
    case GradMember::TotalTime:
      target = boxes_[player::Control::PAllselect];
      buffer = &tensou_.PALL;
      break;
    case GradMember::FrameRate:
      target = boxes_[player::Control::Pselect];
      buffer = &tensou_.P4;
      break;
  }
  // A missing box returns before the buffer is printed, so the buffer keeps its last text.
  if (!target) return;
  const int width = buffer->width();
  const int height = buffer->height();
  QString prepared = text;
  // Only the frame rate is padded on the left to four characters, e.g. "30" becomes "  30", so the
  // digits keep their columns.
  if (member == GradMember::FrameRate && prepared.size() < 4) {
    prepared.prepend(QString(4 - prepared.size(), u' '));
  }
  detail::PrintBlack(*buffer, prepared);
  // The step comes from the shown box's height, but the loops walk the buffer's size. A 12-pixel
  // box gives step 21, so row 12 reads entry 252 and row 13 would need 273.
  const int step = RowStep(target->height());
  FaceCopy(*target);
  const std::int32_t textColor = settings_.textColor;
  for (int y = 0; y < height; ++y) {
    const int index = step * y;
    for (int x = 0; x < width; ++x) {
      if (!detail::IsBlack(*buffer, x, y)) continue;
      if (textColor == 0) {
        detail::PixelSet(*target, x, y, BlackTextRamp(member, y));
      } else if (index <= 255) {
        detail::PixelSet(*target, x, y,
                         forms::FromColorRef(infoTable[static_cast<std::size_t>(index)]));
      }
    }
  }
  target->Refresh();
}

// Ends any reveal still running on the target, and repaints its picture only when restoreFlag is
// 255. It sizes the buffer to the target, prints the text black, and passes the buffer image with
// one colour per row to reveal_.
void ANIMESYON::RevealDraw(PictureBox& target, PictureBox& buffer, const QString& text,
                           std::int32_t restoreFlag) {
  reveal_.Finish(target);
  if (restoreFlag == 255) {
    PictureCopy(target);
    target.Refresh();
  }
  const int height = target.height();
  const int step = RowStep(height);
  buffer.SizeSet(target.size());
  detail::PrintBlack(buffer, text);
  // the rows' colours as the table holds them now; a row past entry 255 stays as it is
  ColumnReveal::RowColors rows(static_cast<std::size_t>(std::max(height, 0)));
  for (int y = 0; y < height; ++y) {
    const int index = step * y;
    if (index <= 255)
      rows[static_cast<std::size_t>(y)] =
          forms::FromColorRef(infoTable[static_cast<std::size_t>(index)]);
  }
  reveal_.Start(target, buffer.Image(), std::move(rows));
}

// Copies the face back from tensou_.p2 one pixel column at a time, even columns first and then odd
// ones. Each column is refreshed on its own, so the wipe can be seen. `at` moves the copy to the
// target's place on the face.
void ANIMESYON::WipeRestore(PictureBox& target) {
  reveal_.Finish(target);
  const int width = target.width();
  const int height = target.height();
  const QPoint at = detail::FacePos(target);
  for (int pass = 0; pass < 2; ++pass) {
    for (int x = pass; x < width; x += 2) {
      forms::BitBlt(target, x, 0, 1, height, tensou_.p2, at.x() + x, at.y(),
                    forms::RasterOp::SrcCopy);
      target.Refresh();
      // Lets the column paint before the next one; other queued events also run here, in the
      // middle of the wipe.
      QCoreApplication::processEvents();
    }
  }
}

void ANIMESYON::TrackNoDraw(const QString& number, const QString& count) {
  const std::array<std::pair<PictureBox*, QString>, 2> counters{
      {{boxes_[player::Control::PTRC1], number}, {boxes_[player::Control::PTRC2], count}}};
  for (auto [box, text] : counters) {
    if (!box) continue;
    FaceCopy(*box);  // also ends a reveal still running there
    STRVIEW::StrDraw(*box, text, settings_.textColor, {0, 0, box->width(), box->height()});
  }
  // Both counters are drawn before either is refreshed, so the two change together.
  for (const auto& counter : counters) {
    if (counter.first) counter.first->Refresh();
  }
}

// Gathers all the sprite depends on: the text, the fonts, the colours, infoTable and the three
// buffers' image cache keys. SpriteBuild compares this value, so a change in any of them forces a
// rebuild.
ANIMESYON::SpriteSource ANIMESYON::SpriteSourceNow(const QString& text) const {
  const PictureBox& source = tensou_.P5;
  const PictureBox& sprite = tensou_.P6[0];
  const PictureBox& mask = tensou_.P6[1];
  return {text,
          {tensou_.sMOJI.font, source.font(), mask.font()},
          {source.BackColor(), source.ForeColor(), sprite.BackColor(), sprite.ForeColor(),
           mask.BackColor(), mask.ForeColor()},
          infoTable,
          {source.Image().cacheKey(), sprite.Image().cacheKey(), mask.Image().cacheKey()}};
}

void ANIMESYON::SpriteBuild(const QString& text) {
  tensou_.sMOJI.caption = text;
  // The caption is set before the check, so it follows the text even when the rebuild is skipped.
  if (spriteBuilt_ == SpriteSourceNow(text)) return;  // the buffers hold this sprite already
  const QSize extent = tensou_.sMOJI.Extent(text);
  PictureBox& source = tensou_.P5;
  PictureBox& sprite = tensou_.P6[0];
  PictureBox& mask = tensou_.P6[1];
  // All three buffers take the text extent measured by sMOJI, so mask and sprite line up pixel for
  // pixel.
  for (PictureBox* box : {&source, &sprite, &mask}) box->SizeSet(extent);
  const int step = RowStep(extent.height());
  detail::PrintBlack(source, text);
  // The sprite starts cleared and gets colour only where the source is black and the row's entry
  // is within 255. The mask keeps the plain black text.
  sprite.Cls();
  mask.setFont(source.font());
  detail::PrintBlack(mask, text);
  for (int x = 0; x < extent.width(); ++x) {
    for (int y = 0; y < extent.height(); ++y) {
      const int index = step * y;
      if (index > 255 || !detail::IsBlack(source, x, y)) continue;
      detail::PixelSet(sprite, x, y,
                       forms::FromColorRef(infoTable[static_cast<std::size_t>(index)]));
    }
  }
  // Taken after drawing, so the stored cache keys match the buffers as they now stand.
  spriteBuilt_ = SpriteSourceNow(text);
}

}  // namespace qrv::display
