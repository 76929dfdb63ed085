// The options window: colours, font, title display, analyzer speed, skin, SSTP, track notices,
// CD drive, a corner preset for the main window and the desktop session's choices, with version
// information. Settings are
// written on close.
#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "player/startup/StrtMO.h"
#include "player/windows/options/CDilogOS.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace qrv::display {
class ANIMESYON;
}
namespace qrv::forms {
class PictureBox;
}

namespace qrv::player {

class StrtMO;
struct SkinLayout;
struct PlaybackGlobals;

// The corner buttons, in their order on the window.
enum class Corner { TopRight, BottomRight, TopLeft, BottomLeft };

// The main window's top-left corner for a corner preset in a screen's available area `screen`:
// the area already leaves out the desktop's panels, so the window goes right against its edges.
QPoint CornerPlace(Corner corner, const QRect& screen, const QSize& window);

// The analyzer speed label: 1000 / period with two decimals, then "/s".
QString SpeedLabelText(std::int32_t period);

// What the window works on; all owned by the player context.
struct OptionLinks {
  StrtMO& settings;
  const SkinLayout& skin;
  display::ANIMESYON& panel;
  const PlaybackGlobals& playback;
  QWidget& mainWindow;
  QString programFolder;                     // ends in "/"
  QString wmpVersionText;                    // the media player control's version; empty when none
  std::function<std::int32_t()> entryCount;  // entries of the play list
  std::function<QString()> helperVersion;    // the helper library's version text
  std::function<QString()> mp3Version;       // the MP3 decoder library's version text
};

class option13 final : public QWidget {
  Q_OBJECT

 public:
  option13(const OptionLinks& links, CDilogOS& dialogs, QWidget* parent = nullptr);

  // Fills the controls from the settings (on every show).
  void FormLoad();
  // Writes everything back (on close).
  void FormUnload();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Row {  // one colour row: two swatches, a preview strip, "標準" and "H"
    std::array<QPushButton*, 2> swatch{};
    std::array<std::int32_t, 2> color{};
    forms::PictureBox* strip = nullptr;
  };

  void Build();
  void EventsConnect();
  QGroupBox* BuildLook();
  QGroupBox* BuildTitle();
  QGroupBox* BuildCorners();
  QGroupBox* BuildSpeed();
  QGroupBox* BuildSkin();
  QGroupBox* BuildSstp();
  QGroupBox* BuildNotice();
  QGroupBox* BuildTags();
  QGroupBox* BuildCd();
  QGroupBox* BuildInfo();
  void RowBuild(Row& row, int index, const QString& label, QWidget* parent, QGridLayout* grid,
                int gridRow);

  void SwatchSet(Row& row, int which, std::int32_t color);
  void SwatchClick(int rowIndex, int which);
  void StripRedraw(int rowIndex);
  void StandardClick(int rowIndex);
  void RainbowClick(int rowIndex);
  void PreviewDraw(forms::PictureBox& strip, const std::array<std::int32_t, 256>& table);
  void FontNameShow(const QString& name, bool bold);
  void FontClick();
  void ConfirmClick();
  void CountersRedraw();
  void CornerClick(Corner corner);
  void PlaceOnScreen(const QPoint& topLeft);
  void SkinOpenClick();
  void CueOpenClick();
  void InfoFill();
  void CdFill();

  OptionLinks links_;
  CDilogOS& dialogs_;
  std::array<Row, 2> rows_;  // 0 analyzer, 1 information
  QLineEdit* txtFontName_ = nullptr;
  bool fontBold_ = false;
  QCheckBox* chkGrade_ = nullptr;
  QRadioButton* titleStandard_ = nullptr;  // juouhou(0), hidden
  QRadioButton* titleScroll_ = nullptr;    // juouhou(1)
  QComboBox* comL_ = nullptr;
  QSlider* hsSpeed_ = nullptr;
  QLabel* lblSpeed_ = nullptr;
  QCheckBox* skinUse_ = nullptr;
  QLineEdit* skinFile_ = nullptr;
  QGroupBox* sstpFrame_ = nullptr;
  QCheckBox* chkSstp_ = nullptr;
  QLineEdit* txtPort_ = nullptr;
  QCheckBox* chkNotice_ = nullptr;
  QCheckBox* chkId3Cp932_ = nullptr;  // ID3 texts always as code page 932
  QCheckBox* chkId3v1First_ = nullptr;
  QComboBox* comGain_ = nullptr;  // ReplayGain: off, track, album
  QComboBox* cdList_ = nullptr;
  QLabel* sOS_ = nullptr;
  QLabel* mmpo_ = nullptr;
  QLabel* helperVer_ = nullptr;
  QLabel* mp3Ver_ = nullptr;
  QLabel* sstpVer_ = nullptr;
  std::optional<QPoint> place_;  // where the window was when last closed in this run

  // The desktop session's frame (option13Desktop.cpp).
  QGroupBox* BuildDesktop();
  void DesktopFill();
  QList<SettingsEntry> DesktopEntries() const;
  QCheckBox* chkWayland_ = nullptr;
  QComboBox* cbScale_ = nullptr;
  QCheckBox* chkDouble_ = nullptr;
};

}  // namespace qrv::player
