// The panel look: colour tables, the panel font with the skin's sizes, and fitting the boxes.
#include "player/display/PanelLook.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>

#include "platform/forms/PictureBox.h"
#include "player/Messages.h"
#include "player/display/ANIMESYON.h"
#include "player/skin/SkinLayout.h"

namespace qrv::player {
namespace {

using forms::PictureBox;

// Font sizes a skin may give, in points; others leave the size as it is.
constexpr int kMinPoints = 1;
constexpr int kMaxPoints = 72;

// Leaves the font alone for a null box or a size outside 1..72, so a skin value of 0 or 80 keeps
// the current size; only the point size of the box's own font changes, so the family and boldness
// set by FontApply stay.
void PointsSet(PictureBox* box, std::int32_t points) {
  if (!box || points < kMinPoints || points > kMaxPoints) return;
  QFont font = box->font();
  font.setPointSize(points);
  box->setFont(font);
}

// Gives the visible box and its text buffer the same size; the box may be null, while the buffer
// is always there.
void PointsSet(PictureBox* box, PictureBox& buffer, std::int32_t points) {
  PointsSet(box, points);
  PointsSet(&buffer, points);
}

// The buffer takes the extent of `sample` in its own font; the box, when given, the buffer's.
void Fit(PictureBox& buffer, PictureBox* box, const QString& sample, display::MeasureLabel& label) {
  // The measuring label must take the buffer's font before Extent is called; the box is then sized
  // from the buffer, so both end up equally large.
  label.font = buffer.font();
  buffer.SizeSet(label.Extent(sample));
  if (box) box->SizeSet(buffer.size());
}

}  // namespace

// A nonzero rainbow flag fills the table with the rainbow; zero fills it with a gradient. The
// analyzer gradient runs between the two analyzer colours, and the info gradient from the text
// colour to the info end colour.
void ColorTablesInit(const SettingsRecord& record, display::ANIMESYON& panel) {
  if (record.rainbowAnalyzer != 0) {
    panel.RainbowBuild(display::kAnalyzerTable, nullptr, 1);
  } else {
    panel.GradientBuild(record.analyzerColorStart, record.analyzerColorEnd,
                        display::kAnalyzerTable);
  }
  if (record.rainbowInfo != 0) {
    panel.RainbowBuild(display::kInfoTable, nullptr, 1);
  } else {
    panel.GradientBuild(record.textColor, record.infoColorEnd, display::kInfoTable);
  }
}

void FontApply(const SettingsRecord& record, const SkinLayout& skin, display::ANIMESYON& panel) {
  const display::FaceBoxes& b = panel.Boxes();
  display::TENSOU& t = panel.Tensou();
  // Every panel text box starts from the record's family at 9 points with the record's boldness;
  // the skin's sizes then override this box by box.
  QFont font(record.fontName, kPanelFontPoints);
  font.setBold(record.fontBold);
  for (PictureBox* box : {b[Control::Ptime], b[Control::PAllselect], b[Control::Pselect],
                          b[Control::PTRC1], b[Control::PTRC2], b[Control::p2]}) {
    if (box) box->setFont(font);
  }
  t.FontSet(font);
  // A time size of 0 skips every skin size, the title's too. The other sizes apply only when it is
  // nonzero, each still checked against 1..72 by PointsSet.
  if (skin.fontSizeTime != 0) {
    PointsSet(b[Control::Ptime], t.TIM, skin.fontSizeTime);
    PointsSet(b[Control::PTRC1], t.PTRAC[0], skin.fontSizeTrackNumber);
    PointsSet(b[Control::PTRC2], t.PTRAC[1], skin.fontSizeTrackCount);
    PointsSet(b[Control::Pselect], t.P4, skin.fontSizeFrameRate);
    PointsSet(b[Control::PAllselect], t.PALL, skin.fontSizeTotalTime);
    PointsSet(b[Control::p2], t.P5, skin.fontSizeTitle);
    // Every title buffer in P6 takes the title size. sMOJI is a measuring label rather than a box,
    // so it gets the same range check written out.
    for (PictureBox& title : t.P6) PointsSet(&title, skin.fontSizeTitle);
    if (skin.fontSizeTitle >= kMinPoints && skin.fontSizeTitle <= kMaxPoints)
      t.sMOJI.font.setPointSize(skin.fontSizeTitle);
  }
  // Fitting comes last because every extent depends on the fonts just set.
  PanelFit(panel);
}

void PanelFit(display::ANIMESYON& panel) {
  QCoreApplication::processEvents();
  const display::FaceBoxes& b = panel.Boxes();
  display::TENSOU& t = panel.Tensou();
  const QString time = QStringLiteral(" 00:00");
  const QString counter = QStringLiteral("000");
  // the title the line shows before its first tick
  const QString title = panel.InfoLine(1) + u' ' + panel.InfoLine(2) + QStringLiteral("   ");
  Fit(t.P4, b[Control::Pselect], time, t.measure);
  Fit(t.PALL, b[Control::PAllselect], time, t.measure);
  Fit(t.TIM, b[Control::Ptime], time, t.measure);
  Fit(t.PTRAC[0], b[Control::PTRC1], counter, t.measure);
  Fit(t.PTRAC[1], b[Control::PTRC2], counter, t.measure);
  Fit(t.P5, nullptr, title, t.measure);
  // Repaints every box from the clean face at its new size.
  panel.PanelReset();
}

void OptionLookTake(const OptionLook& look, SettingsRecord& record, const SkinLayout& skin,
                    display::ANIMESYON& panel) {
  record.analyzerColorStart = look.analyzerColorStart;
  record.analyzerColorEnd = look.analyzerColorEnd;
  record.textColor = look.textColor;
  record.infoColorEnd = look.infoColorEnd;
  // An empty font name box stores the default font name.
  record.fontName =
      look.fontName.isEmpty() ? QString::fromUtf16(Messages::kDefaultFontName) : look.fontName;
  record.fontBold = look.fontBold;
  // each table's rebuild is governed by the other table's rainbow flag
  if (record.rainbowInfo == 0) {
    panel.GradientBuild(record.analyzerColorStart, record.analyzerColorEnd,
                        display::kAnalyzerTable);
  }
  if (record.rainbowAnalyzer == 0) {
    panel.GradientBuild(record.textColor, record.infoColorEnd, display::kInfoTable);
  }
  // Runs after the record is updated, so the new font name and boldness reach every box.
  FontApply(record, skin, panel);
}

}  // namespace qrv::player
