// The panel's data model and its composite display steps (times, counters, panel reset).
#include "player/display/ANIMESYON.h"

#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Twips.h"
#include "player/display/PanelPixels.h"
#include "player/display/STRVIEW.h"
#include "player/skin/SkinLayout.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::display {

using forms::PictureBox;

ANIMESYON::ANIMESYON(player::SettingsRecord& settings, const player::SkinLayout& skin)
    : settings_(settings), skin_(skin) {}

// Line numbers outside 1 to 4 are dropped, so callers need no range check.
void ANIMESYON::InfoLineSet(int line, const QString& text) {
  if (line >= 1 && line <= 4) infoLines_[static_cast<std::size_t>(line - 1)] = text;
}

void ANIMESYON::LinesFollow(const TitleTrack& track) {
  if (linesFile_.isEmpty() || track.fileName == linesFile_) return;
  InfoLineSet(1, QStringLiteral("[") + track.fileName + QStringLiteral("]"));
  for (int line = 2; line <= 4; ++line) InfoLineSet(line, QString());
  linesFile_ = track.fileName;
}

QString ANIMESYON::InfoLine(int line) const {
  if (line < 1 || line > 4) return {};
  return infoLines_[static_cast<std::size_t>(line - 1)];
}

// The running reveal is finished first, so a later sweep column cannot paint old text over the
// fresh background.
void ANIMESYON::FaceCopy(PictureBox& box) {
  reveal_.Finish(box);
  detail::FaceBehind(box, tensou_.p2);
}

void ANIMESYON::PictureCopy(PictureBox& box) {
  reveal_.Finish(box);
  if (boxes_[player::Control::Picture1])
    detail::FaceBehind(box, *boxes_[player::Control::Picture1]);
}

// FrameRate, and any member other than ElapsedTime and TotalTime, goes to Pselect. A box the
// window has not handed over is skipped.
void ANIMESYON::TimeShow(GradMember member, const QString& text) {
  PictureBox* target = member == GradMember::ElapsedTime ? boxes_[player::Control::Ptime]
                       : member == GradMember::TotalTime ? boxes_[player::Control::PAllselect]
                                                         : boxes_[player::Control::Pselect];
  if (!target) return;
  FaceCopy(*target);
  if (settings_.gradientText == 1) {
    GradTextDraw(member, text);
  } else {
    // A non-const copy is taken because StrDraw takes the text by reference.
    QString plain = text;
    STRVIEW::StrDraw(*target, plain, settings_.textColor,
                     {0, 0, target->width(), target->height()});
  }
  target->Refresh();
}

// A counter of 30 shows as "30/s".
void ANIMESYON::FrameRateShow(std::int32_t frameCounter) {
  TimeShow(GradMember::FrameRate, QString::number(frameCounter) + QStringLiteral("/s"));
}

void ANIMESYON::TrackCountersDraw(const QString& number, const QString& count,
                                  std::int32_t restoreFirst) {
  // In plain mode restoreFirst is not used.
  if (settings_.gradientText != 1) {
    TrackNoDraw(number, count);
    return;
  }
  if (boxes_[player::Control::PTRC1])
    RevealDraw(*boxes_[player::Control::PTRC1], tensou_.PTRAC[0], number, restoreFirst);
  if (boxes_[player::Control::PTRC2])
    RevealDraw(*boxes_[player::Control::PTRC2], tensou_.PTRAC[1], count, 0);
}

void ANIMESYON::PanelReset() {
  tensou_.P4.Cls();
  // P4 is cleared even when the face box is missing, but everything else needs Picture1's face.
  if (!boxes_[player::Control::Picture1]) return;
  const PictureBox& face = *boxes_[player::Control::Picture1];
  tensou_.FaceTake(face);
  if (boxes_[player::Control::Pselect]) {
    tensou_.P3.SizeSet(boxes_[player::Control::Pselect]->size());
    detail::FaceBehind(tensou_.P3, face);
  }
  for (PictureBox* box : {boxes_[player::Control::Ptime], boxes_[player::Control::Pselect],
                          boxes_[player::Control::PAllselect], boxes_[player::Control::jyou]}) {
    if (!box) continue;
    box->Cls();
    // The time boxes and jyou take their background from the Picture1 box, while the counters and
    // the title box take it from the face image kept in p2.
    PictureCopy(*box);
    box->Refresh();
  }
  for (PictureBox* box : {boxes_[player::Control::PTRC1], boxes_[player::Control::PTRC2]}) {
    if (!box) continue;
    box->Cls();
    FaceCopy(*box);
    box->Refresh();
  }
  if (PictureBox* titleBox = boxes_[player::Control::p2]) {
    // the first reset gives the still hidden title box its background
    if (titleBox->isHidden()) FaceCopy(*titleBox);
    titleBox->Refresh();
    titleBox->show();
  }
  if (PictureBox* bar = boxes_[player::Control::Pic]) {
    bar->Refresh();
    // Line takes coordinates in the box's scale units, so a twip-scaled box gets its pixel width
    // converted to twips to span the whole bar.
    const int scaleWidth = bar->ScaleMode() == PictureBox::Scale::Twip
                               ? forms::PixelsToTwips(bar->width())
                               : bar->width();
    bar->Line(0, 2, scaleWidth, 2, forms::FromColorRef(skin_.seekBaseLineColor));
    bar->Refresh();
  }
}

// (4, 5) gives " 4:05" and (12, 30) gives "12:30". Minutes of 100 or more get no padding and widen
// the text.
QString ANIMESYON::TimeText(int minutes, int seconds) {
  const QString m =
      minutes <= 9 ? QStringLiteral(" ") + QString::number(minutes) : QString::number(minutes);
  const QString s =
      seconds <= 9 ? QStringLiteral("0") + QString::number(seconds) : QString::number(seconds);
  return m + QStringLiteral(":") + s;
}

QString ANIMESYON::CounterText(std::int32_t n) {
  const QString digits = QString::number(n);
  // 7 gives "  7" and 42 gives " 42". A number of four or more digits, such as 1234, is returned
  // unpadded.
  return digits.size() < 3 ? QString(3 - digits.size(), u' ') + digits : digits;
}

}  // namespace qrv::display
