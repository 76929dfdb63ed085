// The title line on the MOJI2 tick: scrolling (plain, sprite or endless band) or the standard
// mode that reveals the information lines one after the other.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <cstdlib>

#include "platform/forms/BitBlt.h"
#include "platform/forms/PictureBox.h"
#include "player/display/ANIMESYON.h"
#include "player/display/STRVIEW.h"
#include "player/playlist/MediaKind.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::display {
namespace {

using forms::PictureBox;

const QString kIdleTitle = QStringLiteral("RUREzavazLiteVer1.64");
// Standard mode always ticks every 3000 ms, whatever titleInterval holds.
constexpr int kStandardInterval = 3000;

// Pixels per tick for the scroll interval; an interval the options do not offer stands still.
int ScrollStep(int interval) {
  // For example, interval 300 moves 3 pixels a tick, and 250 returns 0.
  switch (interval) {
    case 1:
      return 5;
    case 100:
      return 4;
    case 300:
      return 3;
    case 500:
      return 2;
    case 1000:
      return 1;
    default:
      return 0;
  }
}

// The sprite over p2 at (x, y): the mask cuts the glyphs out, the sprite fills them.
void SpritePut(PictureBox& p2, const PictureBox& mask, const PictureBox& sprite, int x, int y) {
  // ANDing the mask first clears p2 under the black glyph pixels, so XORing the sprite there
  // leaves exactly the sprite's colours.
  forms::BitBlt(p2, x, y, mask.width(), mask.height(), mask, 0, 0, forms::RasterOp::SrcAnd);
  forms::BitBlt(p2, x, y, sprite.width(), sprite.height(), sprite, 0, 0,
                forms::RasterOp::SrcInvert);
}

}  // namespace

// Returns the delay before the next tick. While a notice shows, or when there is no p2 box,
// nothing is drawn and only the interval for the mode is returned.
int ANIMESYON::TitleTick(const TitleTrack& track) {
  if (titleNotice_) return settings_.titleMode == 0 ? kStandardInterval : settings_.titleInterval;
  if (!boxes_[player::Control::p2])
    return settings_.titleMode == 0 ? kStandardInterval : settings_.titleInterval;
  // Runs before either mode, so both draw the current track's lines.
  LinesFollow(track);
  return settings_.titleMode == 0 ? StandardTick() : ScrollTick(track);
}

// Sets titleNotice_, which makes TitleTick skip drawing until TitleNoticeEnd. The text starts 2
// pixels in from the left.
void ANIMESYON::TitleNoticeShow(const QString& text) {
  PictureBox* p2 = boxes_[player::Control::p2];
  if (!p2) return;
  titleNotice_ = true;
  FaceCopy(*p2);
  QString drawn = text;
  STRVIEW::StrDraw(*p2, drawn, settings_.textColor, {2, 0, p2->width(), p2->height()});
  p2->Refresh();
}

// Puts the face back only if a notice was up, and clears the flag even when p2 is missing.
void ANIMESYON::TitleNoticeEnd() {
  if (!titleNotice_) return;
  titleNotice_ = false;
  PictureBox* p2 = boxes_[player::Control::p2];
  if (!p2) return;
  FaceCopy(*p2);
  p2->Refresh();
}

void ANIMESYON::TitleLineSubstitute(const TitleTrack& track) {
  const QString& file = track.fileName;
  if (track.playMode == 1) {
    InfoLineSet(
        1, QString::number(track.entryNumber) + QStringLiteral(".[") + file + QStringLiteral("]"));
  } else if (title.fits != 1 && title.passCounter > 0) {
    InfoLineSet(1, QStringLiteral("[") + STRVIEW::FileNameGet(file) + QStringLiteral("]"));
  }
  if (file.isEmpty()) InfoLineSet(1, kIdleTitle);
}

int ANIMESYON::ScrollTick(const TitleTrack& track) {
  PictureBox& p2 = *boxes_[player::Control::p2];
  // Compares p2 with the sprite of the previous build, since SpriteBuild runs below. A 200-pixel
  // p2 and a 150-pixel sprite give 1.
  title.fits = p2.width() > tensou_.P6[0].width() ? 1 : 0;
  TitleLineSubstitute(track);
  const int interval = settings_.titleInterval;
  const QString blank = QStringLiteral(" ");
  // MP3 joins four lines with single spaces; other kinds join two lines and end in three spaces,
  // which keep the scroll's end apart from its start.
  const QString text =
      track.mediaKind == playlist::kKindMp3
          ? InfoLine(1) + blank + InfoLine(2) + blank + InfoLine(3) + blank + InfoLine(4)
          : InfoLine(1) + blank + InfoLine(2) + QStringLiteral("   ");
  const bool gradient = settings_.gradientText == 1;
  if (gradient) SpriteBuild(text);
  FaceCopy(p2);
  const int step = ScrollStep(interval);
  if (!gradient) {
    TitleDrawPlain(text, step);
  } else if (title.fits == 1) {
    TitleDrawSprite(step);
  } else {
    TitleDrawBand(step);
  }
  p2.Refresh();
  return interval;
}

// With step 3 and PosX at 4 after the first pass, a fitting title snaps to 0. From then on PosX
// stays under 5, so it rests there.
void ANIMESYON::TitleMove(int step) {
  if (title.fits == 1 && title.passCounter == 1 && title.PosX < 5) {
    title.PosX = 0;  // a short title comes to rest at the left edge after one pass
  } else {
    title.PosX -= step;
  }
}

void ANIMESYON::TitleDrawPlain(const QString& text, int step) {
  PictureBox& p2 = *boxes_[player::Control::p2];
  SpriteBuild(text);  // its size feeds the next tick's fits test
  const int measured = TitleWidth(text);
  TitleMove(step);
  // Once the title is wholly off the left, e.g. width 120 and PosX -120, it restarts at p2's right
  // edge and counts a pass.
  if (-measured >= title.PosX) {
    title.PosX = p2.width();
    ++title.passCounter;
  }
  QString drawn = text;
  STRVIEW::StrDraw(p2, drawn, settings_.textColor, {title.PosX, 0, p2.width(), p2.height()});
}

// Measures with MOJIL's font, or the application font when there is no MOJIL. The width is cached
// until the text or the font changes.
int ANIMESYON::TitleWidth(const QString& text) {
  const QFont font = boxes_.MOJIL ? boxes_.MOJIL->font() : QApplication::font();
  if (!titleMeasure_ || titleMeasure_->text != text || titleMeasure_->font != font)
    titleMeasure_ = TitleMeasure{text, font, QFontMetrics(font).horizontalAdvance(text)};
  return titleMeasure_->width;
}

void ANIMESYON::TitleDrawSprite(int step) {
  PictureBox& p2 = *boxes_[player::Control::p2];
  const int spriteWidth = tensou_.P6[0].width();
  TitleMove(step);
  if (-spriteWidth >= title.PosX) {
    title.PosX = p2.width();
    ++title.passCounter;
  }
  SpritePut(p2, tensou_.P6[1], tensou_.P6[0], title.PosX, title.PosY);
}

void ANIMESYON::TitleDrawBand(int step) {
  PictureBox& p2 = *boxes_[player::Control::p2];
  const int spriteWidth = tensou_.P6[0].width();
  title.PosX -= step;
  // The band does not count passes; PosX wraps to 0 after one sprite width, so passCounter keeps
  // its value.
  if (std::abs(title.PosX) >= spriteWidth) title.PosX = 0;
  // twelve copies side by side make an endless band
  for (int k = -1; k <= 10; ++k) {
    SpritePut(p2, tensou_.P6[1], tensou_.P6[0], title.PosX + k * spriteWidth, title.PosY);
  }
}

int ANIMESYON::StandardTick() {
  PictureBox& p2 = *boxes_[player::Control::p2];
  PictureBox& buffer = tensou_.P5;
  switch (title.phase) {
    case 0:
      GradientBuild(settings_.analyzerColorStart, settings_.analyzerColorEnd, kAnalyzerTable);
      RevealDraw(p2, buffer, InfoLine(1), 0);
      title.phase = 1;
      break;
    case 1:
    case 3:
    case 4: {
      // phase 1 shows line 2, phase 3 line 3, phase 4 line 4; each then moves on
      const int line = title.phase == 1 ? 2 : title.phase;
      WipeRestore(p2);
      RevealDraw(p2, buffer, InfoLine(line), 0);
      title.phase = line == 2 ? 3 : line + 1;
      break;
    }
    case 5:
      WipeRestore(p2);
      title.phase = 0;
      break;
    default:
      break;
  }
  return kStandardInterval;
}

}  // namespace qrv::display
