// The options window's load, unload and control events.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "platform/forms/ColorRef.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScreenFit.h"
#include "platform/loader/LibraryFiles.h"
#include "platform/loader/NamedLibrary.h"
#include "platform/system/CdDrive.h"
#include "platform/system/ProgramFolder.h"
#include "player/Messages.h"
#include "player/display/ANIMESYON.h"
#include "player/display/PanelLook.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/mediainfo/TrackTags.h"
#include "player/startup/OsVersionText.h"
#include "player/startup/StrtMO.h"
#include "player/tools/qrvsstp.h"
#include "player/windows/options/option13.h"

namespace qrv::player {
namespace {

// Stored as the title interval when the interval list has no selection on unload, which happens
// when FormLoad finds no item whose data matches the stored interval.
constexpr std::int16_t kDefaultInterval = 500;
constexpr int kInfoTextWidth = 280;  // pixels

}  // namespace

// Puts the window's top-left so the window touches the chosen corner of the screen's area. For
// example, take a screen at (1920,0) sized 1920x1040 and a window of 300x200 with TopRight: left =
// 1620 and top = 0, giving (3540,0).
QPoint CornerPlace(Corner corner, const QRect& screen, const QSize& window) {
  const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
  const bool bottom = corner == Corner::BottomRight || corner == Corner::BottomLeft;
  const int left = right ? screen.width() - window.width() : 0;
  const int top = bottom ? screen.height() - window.height() : 0;
  return screen.topLeft() + QPoint(left, top);
}

// Converts the analyzer period in milliseconds to updates per second with two decimals. A period
// of 40 gives "25.00/s" and 300 gives "3.33/s". Zero or a negative period gives "0.00/s" instead
// of dividing by zero.
QString SpeedLabelText(std::int32_t period) {
  const double perSecond = period > 0 ? 1000.0 / period : 0.0;
  return QString::number(perSecond, 'f', 2) + QStringLiteral("/s");
}

// Each handler writes into the shared settings record as the control changes, so the record holds
// the window's choices before "確定" or unload.
void option13::EventsConnect() {
  // valueChanged also fires on setValue, which is why FormLoad blocks this slider's signals while
  // it fills the controls.
  connect(hsSpeed_, &QSlider::valueChanged, this, [this](int value) {
    links_.settings.record.analyzerPeriod = value;
    lblSpeed_->setText(SpeedLabelText(value));
  });
  // activated fires only on a user's choice, not on FormLoad's setCurrentIndex. The interval is
  // read from the item's data, not its text.
  connect(comL_, &QComboBox::activated, this, [this](int index) {
    links_.settings.record.titleInterval =
        static_cast<std::int16_t>(comL_->itemData(index).toInt());
  });
  // FormLoad treats any non-zero mode as scrolling, but a click stores 2. The interval list is
  // usable only in this mode.
  connect(titleScroll_, &QRadioButton::clicked, this, [this] {
    links_.settings.record.titleMode = 2;
    comL_->setEnabled(true);
  });
  connect(titleStandard_, &QRadioButton::clicked, this, [this] {
    links_.settings.record.titleMode = 0;
    comL_->setEnabled(false);
  });
  connect(chkGrade_, &QCheckBox::clicked, this,
          [this](bool on) { links_.settings.record.gradientText = on ? 1 : 0; });
  connect(chkNotice_, &QCheckBox::clicked, this,
          [this](bool on) { links_.settings.record.trackNotice = on ? 1 : 0; });
  // Besides storing the choice, this sets the tag reading order straight away.
  connect(chkId3v1First_, &QCheckBox::clicked, this, [this](bool on) {
    links_.settings.record.id3v1First = on ? 1 : 0;
    MP3ID::TagOrderSet(on ? MP3ID::TagOrder::Id3v1First : MP3ID::TagOrder::Fuller);
  });
  connect(comGain_, &QComboBox::activated, this, [this](int index) {
    links_.settings.record.replayGain =
        static_cast<std::int16_t>(comGain_->itemData(index).toInt());
  });
  // The flag is applied at once through FlagsApply, not on unload.
  connect(skinUse_, &QCheckBox::clicked, this, [this](bool on) {
    links_.settings.flags[flag::CGxx] = on ? 1 : 0;
    links_.settings.FlagsApply();
  });
}

void option13::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) FormLoad();  // not when the system restores the window
  QWidget::showEvent(event);
}

// The main window closes every companion on its way out: a window never opened writes nothing.
void option13::closeEvent(QCloseEvent* event) {
  if (isVisible()) FormUnload();
  QWidget::closeEvent(event);
}

void option13::FormLoad() {
  SettingsRecord& r = links_.settings.record;
  // Blocks the slider's signals until FormLoad returns. The speed label is therefore set by hand
  // after setValue.
  const QSignalBlocker blockSpeed(hsSpeed_);
  skinFile_->setText(r.skinFile);
  skinUse_->setChecked(r.skinOn == 1);
  InfoFill();
  // the analyzer swatches hold the stored colours also under a rainbow, since "確定" takes them
  SwatchSet(rows_[0], 0, r.analyzerColorStart);
  SwatchSet(rows_[0], 1, r.analyzerColorEnd);
  SwatchSet(rows_[1], 0, r.textColor);
  SwatchSet(rows_[1], 1, r.infoColorEnd);
  FontNameShow(r.fontName, r.fontBold);
  // A stored interval that matches no item's data leaves the index at -1, and FormUnload then
  // stores kDefaultInterval.
  comL_->setCurrentIndex(comL_->findData(static_cast<int>(r.titleInterval)));
  for (int i = 0; i < 2; ++i) {
    const bool rainbow = (i == 0 ? r.rainbowAnalyzer : r.rainbowInfo) != 0;
    if (rainbow)
      links_.panel.RainbowBuild(i == 0 ? display::kAnalyzerTable : display::kInfoTable,
                                rows_[i].strip, 0);
    else
      StripRedraw(i);
  }
  // The first load has no remembered place and starts at the main window's top-left. Later loads
  // use the place stored by FormUnload.
  PlaceOnScreen(place_ ? *place_ : links_.mainWindow.pos());
  (r.titleMode != 0 ? titleScroll_ : titleStandard_)->setChecked(true);
  comL_->setEnabled(r.titleMode != 0);
  chkGrade_->setChecked(r.gradientText == 1);
  chkNotice_->setChecked(r.trackNotice == 1);
  DesktopFill();
  chkId3v1First_->setChecked(r.id3v1First == 1);
  // Unlike the interval list, an unknown stored gain falls back to the first item instead of
  // leaving no selection.
  comGain_->setCurrentIndex(std::max(comGain_->findData(static_cast<int>(r.replayGain)), 0));
  hsSpeed_->setValue(r.analyzerPeriod);
  lblSpeed_->setText(SpeedLabelText(r.analyzerPeriod));
  txtPort_->setText(QString::number(StrtMO::KeyIntRead(ini::SSTP_PORT)));
  chkSstp_->setChecked(StrtMO::KeyIntRead(ini::SSTP_SET) == 1);
  chkId3Cp932_->setChecked(StrtMO::KeyIntRead(ini::ID3_CP932) == 1);
  // The SSTP frame is enabled only when the library loads from the library folder. Its version is
  // asked for only then.
  loader::NamedLibrary sstp(loader::kSstpLibraryFile);
  const bool sstpPresent = sstp.Load(sys::LibraryFolder());
  sstpFrame_->setEnabled(sstpPresent);
  sstpVer_->setText(sstpPresent ? QString::number(qrvsstp::SstpVer()) : QString());
  // The CD list is filled last, from the drive setting in the record.
  CdFill();
}

// At the given top-left corner, moved in just enough to lie whole on the main window's screen,
// its frame included once the window manager has put one around it.
void option13::PlaceOnScreen(const QPoint& topLeft) {
  // adjustSize first, so size() is the laid-out size. Before the window manager frames the window,
  // frameGeometry can be no larger than that, so expandedTo keeps at least the client size.
  adjustSize();
  const QRect frame(topLeft, frameGeometry().size().expandedTo(size()));
  const QScreen* screen = links_.mainWindow.screen();
  move(screen ? forms::OnScreenPlace(frame, {screen->availableGeometry()}).topLeft() : topLeft);
  forms::OnScreenKeepWhenFramed(*this);
}

void option13::FormUnload() {
  SettingsRecord& r = links_.settings.record;
  r.skinFile = skinFile_->text();
  // With no selection the stored drive becomes empty.
  r.cdDrive = cdList_->currentIndex() < 0 ? QString() : cdList_->currentText();
  if (comL_->currentIndex() < 0) r.titleInterval = kDefaultInterval;
  // one replace of the file: a stop part way never leaves some of the window's changes stored
  // and others not ("SP_SPEC" is among the saved keys)
  links_.settings.SettingsSave(
      QList<SettingsEntry>{
          StrtMO::KeyEntry(ini::SSTP_PORT, txtPort_->text()),
          StrtMO::KeyEntry(ini::SSTP_SET,
                           chkSstp_->isChecked() ? QStringLiteral("1") : QStringLiteral("0")),
          StrtMO::KeyEntry(ini::ID3_CP932,
                           chkId3Cp932_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))} +
      DesktopEntries());
  // The ID3 text rule is applied after the keys are saved, using the same checkbox value.
  StrtMO::Id3TextRuleApply(chkId3Cp932_->isChecked());
  // Remembered so the next FormLoad reopens the window where it was left.
  place_ = pos();
}

void option13::InfoFill() {
  const SettingsRecord& r = links_.settings.record;
  // a long description is cut to keep the window narrow; the whole text is its tooltip
  const QString os = OsVersionText().description;
  sOS_->setText(sOS_->fontMetrics().elidedText(os, Qt::ElideRight, kInfoTextWidth));
  sOS_->setToolTip(os);
  const QString& wmp = links_.wmpVersionText;
  // A version text starting with "6,4" gets " Windows Media Audio" put in front of it. Any other
  // text is shown as it stands.
  if (r.wmpPresent)
    mmpo_->setText(wmp.startsWith(u"6,4") ? QStringLiteral(" Windows Media Audio") + wmp : wmp);
  else
    mmpo_->setText(QStringLiteral("インストールされていません"));
  // Either version callback may be unset; the label is then left empty.
  mp3Ver_->setText(links_.mp3Version ? links_.mp3Version() : QString());
  helperVer_->setText(links_.helperVersion ? links_.helperVersion() : QString());
}

// The drives libcdio finds, then the disc image the setting names when it is one.
void option13::CdFill() {
  cdList_->clear();
  for (const QString& drive : sys::CdDriveList()) cdList_->addItem(drive);
  const QString& wanted = links_.settings.record.cdDrive;
  // A stored path not among the found drives is added only when CdDriveCheck returns 4, the same
  // result CueOpenClick needs to accept a cue sheet.
  if (!wanted.isEmpty() && cdList_->findText(wanted) < 0 && StrtMO::CdDriveCheck(wanted) == 4)
    cdList_->addItem(wanted);
  // A stored drive that ends up neither listed nor added leaves no selection, so FormUnload would
  // then store an empty drive.
  cdList_->setCurrentIndex(wanted.isEmpty() ? -1 : cdList_->findText(wanted));
}

void option13::CueOpenClick() {
  const QString cue = dialogs_.FileOpenPick(
      this, {{QStringLiteral("CUEシート(*.cue)"), QStringLiteral("*.cue")}}, QString());
  if (cue.isEmpty()) return;
  // Any other result shows the not-a-disc-image message and leaves the list unchanged.
  if (StrtMO::CdDriveCheck(cue) != 4) {
    forms::MsgBox(Messages::NotACdImage());
    return;
  }
  // Not added twice when the same sheet is opened again; it is selected either way.
  if (cdList_->findText(cue) < 0) cdList_->addItem(cue);
  cdList_->setCurrentIndex(cdList_->findText(cue));
}

void option13::SwatchSet(Row& row, int which, std::int32_t color) {
  // The colour is kept in the row as the stored integer value. The swatch only shows it as a CSS
  // colour name.
  row.color[which] = color;
  row.swatch[which]->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                                       .arg(QColor(forms::FromColorRef(color)).name()));
}

void option13::PreviewDraw(forms::PictureBox& strip, const display::ColorTable& table) {
  QImage& image = strip.Image();
  // One table entry per pixel column, for at most 256 columns. Columns beyond 256 keep whatever
  // they held.
  for (int x = 0; x < image.width() && x < 256; ++x) {
    const QRgb color = forms::FromColorRef(table[x]);
    for (int y = 0; y < image.height(); ++y) image.setPixel(x, y, color);
  }
  strip.Refresh();
}

// Previews build into the spare table only: the live tables change on "確定" alone.
void option13::StripRedraw(int rowIndex) {
  Row& row = rows_[rowIndex];
  links_.panel.GradientBuild(row.color[0], row.color[1], display::kPreviewTable);
  PreviewDraw(*row.strip, links_.panel.previewTable);
}

void option13::SwatchClick(int rowIndex, int which) {
  const std::int32_t color = dialogs_.ColorPick(this);
  // A result of -1 from the picker leaves the swatches and strip unchanged.
  if (color == -1) return;
  Row& row = rows_[rowIndex];
  // With gradient text off, the info row gets the picked colour at both ends, so its strip shows
  // one flat colour.
  if (rowIndex == 1 && !chkGrade_->isChecked()) {
    SwatchSet(row, 0, color);
    SwatchSet(row, 1, color);
  } else {
    SwatchSet(row, which, color);
  }
  StripRedraw(rowIndex);
}

void option13::StandardClick(int rowIndex) {
  Row& row = rows_[rowIndex];
  // The analyzer row resets to white through blue. The info row gets the same light blue at both
  // ends.
  const std::int32_t first = rowIndex == 0 ? forms::Rgb(255, 255, 255) : forms::Rgb(180, 180, 255);
  const std::int32_t second = rowIndex == 0 ? forms::Rgb(0, 0, 255) : forms::Rgb(180, 180, 255);
  SwatchSet(row, 0, first);
  SwatchSet(row, 1, second);
  StripRedraw(rowIndex);
}

void option13::RainbowClick(int rowIndex) {
  // Unlike the swatch buttons, this leaves the row's stored colours as they are. Those colours are
  // what "確定" takes.
  links_.panel.RainbowBuild(rowIndex == 0 ? display::kAnalyzerTable : display::kInfoTable,
                            rows_[rowIndex].strip, 0);
}

void option13::FontNameShow(const QString& name, bool bold) {
  // The bold choice is kept apart from the text box, since the box only shows it through its font.
  fontBold_ = bold;
  txtFontName_->setText(name);
  QFont font = txtFontName_->font();
  font.setBold(bold);
  txtFontName_->setFont(font);
}

void option13::FontClick() {
  QString name = txtFontName_->text();
  bool bold = fontBold_;
  // bold is passed as a local so the picker can change it. The box and fontBold_ show whatever
  // name comes back.
  const QString chosen = dialogs_.FontPick(this, name, bold);
  FontNameShow(chosen, bold);
}

void option13::ConfirmClick() {
  OptionLook look;
  look.analyzerColorStart = rows_[0].color[0];
  look.analyzerColorEnd = rows_[0].color[1];
  look.textColor = rows_[1].color[0];
  look.infoColorEnd = rows_[1].color[1];
  look.fontName = txtFontName_->text();
  look.fontBold = fontBold_;
  // The collected colours and font go to the record, skin and panel together. The counters are
  // then redrawn so they take the new look.
  OptionLookTake(look, links_.settings.record, links_.skin, links_.panel);
  CountersRedraw();
}

void option13::CountersRedraw() {
  const PlaybackGlobals& g = links_.playback;
  std::int32_t number = 0;
  std::int32_t count = 0;
  // Mode 1 draws the entry number against entryCount (0 when that callback is unset). Mode 2 draws
  // the CD track against the track table's size. Any other mode draws nothing.
  if (g.playMode == 1) {
    number = g.entryNumber;
    count = links_.entryCount ? links_.entryCount() : 0;
  } else if (g.playMode == 2) {
    number = g.currentCdTrack;
    count = static_cast<std::int32_t>(g.cdTrackTable.size());
  } else {
    return;
  }
  links_.panel.TrackCountersDraw(display::ANIMESYON::CounterText(number),
                                 display::ANIMESYON::CounterText(count), 255);
}

void option13::CornerClick(Corner corner) {
  QWidget& main = links_.mainWindow;
  const QScreen* screen = main.screen();
  if (!screen) return;
  // Moves the main window, not the options window, using its frame size so the whole frame sits in
  // the corner. Without a screen nothing moves.
  main.move(CornerPlace(corner, screen->availableGeometry(), main.frameGeometry().size()));
}

void option13::SkinOpenClick() {
  const QString path = dialogs_.FileOpenPick(this, FileFilterSet(1), links_.programFolder);
  // The working folder goes back to the settings folder even when the dialog is cancelled. A
  // cancel gives an empty path and leaves the skin file as it was.
  QDir::setCurrent(sys::SettingsFolder());
  if (!path.isEmpty()) skinFile_->setText(path);
}

}  // namespace qrv::player
