// Applying a skin to the main window: its face picture, every control's place, the button
// pictures and the analyzer box.
#include "player/display/SkinApply.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPalette>

#include "platform/forms/ColorRef.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/system/ProgramFolder.h"
#include "platform/text/PathText.h"
#include "player/Messages.h"
#include "player/display/ANIMESYON.h"
#include "player/skin/AnalyzerKind.h"
#include "player/skin/BuiltInLayout.h"
#include "player/skin/SkinLayout.h"

namespace qrv::player {
namespace {

using forms::PictureBox;

// Largest coordinate or size a control takes from a skin, in pixels.
constexpr int kPlaceLimit = 32767;

bool Fits(std::int32_t v) { return v >= -kPlaceLimit && v <= kPlaceLimit; }

// Moves and sizes a control; false for a rectangle it cannot take.
bool Place(PictureBox* box, std::int32_t left, std::int32_t top, std::int32_t width,
           std::int32_t height) {
  if (!box || width < 0 || height < 0 || !Fits(left) || !Fits(top) || !Fits(width) || !Fits(height))
    return false;
  box->Place(QRect(left, top, width, height));
  return true;
}

bool Place(PictureBox* box, const SkinRect& r) {
  return Place(box, r.left, r.top, r.width, r.height);
}

// The face picture path: as the skin names it, or the same file name in the skin's folder.
std::optional<QString> FacePictureFind(const QString& named, const QString& skinFile) {
  if (QFileInfo(named).isFile()) return named;
  const QString inFolder = text::FolderOf(skinFile) + text::PathSplit(named).fileName;
  if (QFileInfo(inFolder).isFile()) return inFolder;
  return std::nullopt;
}

// Steps 3 to 8 and 10: every control at its skin place.
bool ControlsPlace(const SkinLayout& s, const display::FaceBoxes& b) {
  if (!Place(b[Control::p2], s.titleRect)) return false;
  if (!b[Control::Pic] || !Place(b[Control::Pic], s.seekRect.left, s.seekRect.top, s.seekRect.width,
                                 b[Control::Pic]->height()))
    return false;
  b[Control::Pic]->ScaleSet(PictureBox::Scale::Pixel);
  for (int i = 0; i < kTransportButtonCount; ++i) {
    if (!Place(b.Button(i), s.buttonRects[static_cast<std::size_t>(i)])) return false;
  }
  if (b.fiLE) {
    QPalette palette = b.fiLE->palette();
    palette.setColor(QPalette::WindowText, QColor(forms::FromColorRef(s.menuCaptionColor)));
    b.fiLE->setPalette(palette);
  }
  if (!Place(b[Control::Ptime], s.timeRect) || !Place(b[Control::PTRC1], s.trackNumberRect) ||
      !Place(b[Control::PTRC2], s.trackCountRect) || !Place(b[Control::Pselect], s.frameRateRect) ||
      !Place(b[Control::PAllselect], s.totalTimeRect))
    return false;
  if (!Place(b[Control::jyou], b[Control::Ptime]->x() - layout::kJyouWidth, b[Control::Ptime]->y(),
             layout::kJyouWidth, layout::kJyouHeight))
    return false;
  return Place(b[Control::Image8], s.exitRect) && Place(b[Control::Image9], s.resizeRect);
}

// Step 9: one button picture into its store; an empty path leaves the store empty.
bool ButtonPictureLoad(const QString& path, PictureBox& store) {
  store.AutoSizeSet(true);
  if (path.isEmpty()) {
    store.PictureSet(QImage());
    return true;
  }
  // a relative path names the user's picture in the settings folder, else the program's own
  const QImage picture(sys::UserFileFind(path));
  if (picture.isNull()) return false;
  store.PictureSet(picture);
  return true;
}

bool ButtonPicturesLoad(const SkinLayout& s, display::TENSOU& t) {
  for (std::size_t i = 0; i < kSkinButtonCount; ++i) {
    if (!ButtonPictureLoad(s.userButtonIn[i], t.CTB[i]) ||
        !ButtonPictureLoad(s.userButtonOut[i], t.CTBB[i]))
      return false;
  }
  return true;
}

void Wrong() { forms::MsgBox(Messages::SkinWrong()); }

}  // namespace

bool SkinApply(const SkinLayout& skin, SettingsRecord& record, display::ANIMESYON& panel) {
  const display::FaceBoxes& b = panel.Boxes();
  const auto face = FacePictureFind(record.skinImageFile, record.skinFile);
  if (!face) {
    forms::MsgBox(Messages::FileMissing());
    return false;
  }
  record.skinImageFile = *face;
  const QImage picture(*face);
  if (picture.isNull() || !b[Control::Picture1]) {
    Wrong();
    return false;
  }
  b[Control::Picture1]->AutoSizeSet(true);
  b[Control::Picture1]->PictureSet(picture);
  if (!ControlsPlace(skin, b)) {
    Wrong();
    return false;
  }
  if (skin.buttonEffect == 50 && !ButtonPicturesLoad(skin, panel.Tensou())) {
    Wrong();
    return false;
  }
  const AnalyzerBox analyzer = AnalyzerBoxFor(skin.skinAnalyzerKind);
  if (!Place(b[Control::PM], skin.analyzerLeft, skin.analyzerTop, analyzer.width,
             analyzer.height)) {
    Wrong();
    return false;
  }
  record.analyzerKind = analyzer.kind;
  b[Control::PM]->ScaleSet(analyzer.twips ? PictureBox::Scale::Twip : PictureBox::Scale::Pixel);
  return true;
}

}  // namespace qrv::player
