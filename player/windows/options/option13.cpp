// The options window's frames and controls, laid out top to bottom in two columns.
#include "player/windows/options/option13.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "platform/forms/PictureBox.h"

namespace qrv::player {
namespace {

// The width matches the 256-entry table that PreviewDraw takes.
constexpr int kStripWidth = 256;  // one line per table entry
constexpr int kStripHeight = 14;

// The object name lets the control be found by name, for example with findChild, after
// construction.
QPushButton* Button(const QString& name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// The label's text can be selected and copied with the mouse but not edited.
QLabel* Value(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

// Qt::Window makes this a top-level window even when a parent is given. The controls are built
// before EventsConnect, so every control exists by the time it is connected.
option13::option13(const OptionLinks& links, CDilogOS& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), links_(links), dialogs_(dialogs) {
  setObjectName(QStringLiteral("option13"));
  setWindowTitle(QStringLiteral("オプション"));
  Build();
  EventsConnect();
}

void option13::Build() {
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(BuildLook());
  auto* titleAndCorners = new QHBoxLayout;
  titleAndCorners->addWidget(BuildTitle());
  titleAndCorners->addWidget(BuildCorners());
  left->addLayout(titleAndCorners);
  left->addWidget(BuildSpeed());
  left->addWidget(BuildNotice());
  left->addWidget(BuildDesktop());
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(BuildSkin());
  right->addWidget(BuildSstp());
  right->addWidget(BuildCd());
  right->addWidget(BuildInfo());
  right->addWidget(BuildTags());
  right->addStretch();
  columns->addLayout(left);
  columns->addLayout(right);
  // A fixed size constraint keeps the window at its layout's size hint, so the user cannot resize
  // it and the window shrinks or grows with its contents.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Fills two grid rows: the caption spans five columns at gridRow, and the controls sit on gridRow
// + 1. Swatch names count from 1 while the other names use `index`; row 0 gives "Pparet1_0",
// "Pparet1_1", "com_set0" and "cmdHSL0".
void option13::RowBuild(Row& row, int index, const QString& label, QWidget* parent,
                        QGridLayout* grid, int gridRow) {
  const QString n = QString::number(index);
  for (int i = 0; i < 2; ++i) {
    row.swatch[i] = Button(QStringLiteral("Pparet%1_%2").arg(index + 1).arg(i), QString(), parent);
    row.swatch[i]->setFixedSize(28, 18);
    // `index` and `i` are captured by value, so each swatch reports its own row and side.
    connect(row.swatch[i], &QPushButton::clicked, this,
            [this, index, i] { SwatchClick(index, i); });
  }
  row.strip = new forms::PictureBox(parent);
  // Only row 0 is named "PGColor"; any other index gets "PGColor2".
  row.strip->setObjectName(index == 0 ? QStringLiteral("PGColor") : QStringLiteral("PGColor2"));
  row.strip->SizeSet(QSize(kStripWidth, kStripHeight));
  row.strip->setFixedSize(kStripWidth, kStripHeight);
  // The strip starts black and is cleared to that colour before any preview is drawn on it.
  row.strip->BackColorSet(qRgb(0, 0, 0));
  row.strip->Cls();
  connect(row.strip, &forms::PictureBox::DblClick, this, [this, index] { StripRedraw(index); });
  auto* standard = Button(QStringLiteral("com_set") + n, QStringLiteral("標準"), parent);
  connect(standard, &QPushButton::clicked, this, [this, index] { StandardClick(index); });
  auto* rainbow = Button(QStringLiteral("cmdHSL") + n, QStringLiteral("H"), parent);
  rainbow->setFixedWidth(28);
  // Only the analyzer row's "H" button carries this tooltip.
  if (index == 0)
    rainbow->setToolTip(QStringLiteral(
        "虹色グラデーションを作成します、作成後確定ボタンを押すと元の色に戻るので確定ボタンを押さな"
        "いでください"));
  connect(rainbow, &QPushButton::clicked, this, [this, index] { RainbowClick(index); });
  grid->addWidget(new QLabel(label, parent), gridRow, 0, 1, 5);
  grid->addWidget(row.swatch[0], gridRow + 1, 0);
  grid->addWidget(row.strip, gridRow + 1, 1);
  grid->addWidget(row.swatch[1], gridRow + 1, 2);
  grid->addWidget(standard, gridRow + 1, 3);
  grid->addWidget(rainbow, gridRow + 1, 4);
}

QGroupBox* option13::BuildLook() {
  auto* frame = new QGroupBox(QStringLiteral("文字情報"), this);
  auto* grid = new QGridLayout(frame);
  // Each colour row takes two grid rows (0–1 and 2–3), so the font row goes at 4 and the last row
  // at 5.
  RowBuild(rows_[0], 0, QStringLiteral("アナライザ"), frame, grid, 0);
  RowBuild(rows_[1], 1, QStringLiteral("各種情報"), frame, grid, 2);
  auto* fontRow = new QHBoxLayout;
  txtFontName_ = new QLineEdit(frame);
  txtFontName_->setObjectName(QStringLiteral("txtFontName"));
  auto* fontSet = Button(QStringLiteral("comFontset"), QStringLiteral("設定"), frame);
  fontSet->setToolTip(QStringLiteral("文字フォントの変更ができます。"));
  connect(fontSet, &QPushButton::clicked, this, [this] { FontClick(); });
  fontRow->addWidget(new QLabel(QStringLiteral("フォント"), frame));
  fontRow->addWidget(txtFontName_, 1);
  fontRow->addWidget(fontSet);
  grid->addLayout(fontRow, 4, 0, 1, 5);
  auto* lastRow = new QHBoxLayout;
  chkGrade_ = new QCheckBox(QStringLiteral("グラデーション表示"), frame);
  chkGrade_->setObjectName(QStringLiteral("ChkGRADE"));
  auto* confirm = Button(QStringLiteral("comCSET"), QStringLiteral("確定"), frame);
  confirm->setToolTip(
      QStringLiteral("虹色グラデーション設定以外の設定の時は確定ボタンを押します。"));
  connect(confirm, &QPushButton::clicked, this, [this] { ConfirmClick(); });
  lastRow->addWidget(chkGrade_);
  lastRow->addStretch();
  lastRow->addWidget(confirm);
  grid->addLayout(lastRow, 5, 0, 1, 5);
  return frame;
}

QGroupBox* option13::BuildTitle() {
  auto* frame = new QGroupBox(QStringLiteral("情報表示"), this);
  auto* box = new QVBoxLayout(frame);
  // This radio button is never added to a layout, yet it stays a child of the frame. Qt's
  // auto-exclusive radio buttons share a parent, so checking this hidden button in code clears
  // "スクロール" without the user ever seeing it.
  titleStandard_ = new QRadioButton(QStringLiteral("標準"), frame);
  titleStandard_->setObjectName(QStringLiteral("juouhou0"));
  titleStandard_->hide();
  titleScroll_ = new QRadioButton(QStringLiteral("スクロール"), frame);
  titleScroll_->setObjectName(QStringLiteral("juouhou1"));
  comL_ = new QComboBox(frame);
  comL_->setObjectName(QStringLiteral("comL"));
  // Each entry's item data is a period in milliseconds; for example, "標準" carries 500 and "超高速"
  // carries 1.
  const std::array<std::pair<const char16_t*, int>, 5> speeds{
      {{u"低速", 1000}, {u"標準", 500}, {u"高速", 300}, {u"高高速", 100}, {u"超高速", 1}}};
  for (const auto& [text, ms] : speeds) comL_->addItem(QString::fromUtf16(text), ms);
  box->addWidget(titleScroll_);
  box->addWidget(comL_);
  return frame;
}

QGroupBox* option13::BuildCorners() {
  auto* frame = new QGroupBox(QStringLiteral("表示位置"), this);
  auto* grid = new QGridLayout(frame);
  // The order follows the Corner enum, so the object names ohyouji0 to ohyouji3 map to TopRight,
  // BottomRight, TopLeft and BottomLeft.
  const std::array<std::pair<const char16_t*, Corner>, 4> corners{{{u"右上", Corner::TopRight},
                                                                   {u"右下", Corner::BottomRight},
                                                                   {u"左上", Corner::TopLeft},
                                                                   {u"左下", Corner::BottomLeft}}};
  for (int i = 0; i < 4; ++i) {
    auto* button =
        Button(QStringLiteral("ohyouji%1").arg(i), QString::fromUtf16(corners[i].first), frame);
    const Corner corner = corners[i].second;
    connect(button, &QPushButton::clicked, this, [this, corner] { CornerClick(corner); });
    // right-hand corners on the right, upper corners on top
    const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    const bool bottom = corner == Corner::BottomRight || corner == Corner::BottomLeft;
    // TopLeft (i = 2) lands at row 0, column 0; TopRight at 0, 1; BottomLeft at 1, 0; BottomRight
    // at 1, 1.
    grid->addWidget(button, bottom ? 1 : 0, right ? 1 : 0);
  }
  return frame;
}

QGroupBox* option13::BuildSpeed() {
  auto* frame = new QGroupBox(QStringLiteral("アナライザの速度(高速モード使用時のみ有効)"), this);
  auto* row = new QHBoxLayout(frame);
  hsSpeed_ = new QSlider(Qt::Horizontal, frame);
  hsSpeed_->setObjectName(QStringLiteral("hs_speed"));
  // The range runs from 15 to 256 and the value starts at 16.
  hsSpeed_->setRange(15, 256);
  hsSpeed_->setValue(16);
  lblSpeed_ = Value(QStringLiteral("lbl_speed"), frame);
  // The minimum width is set from "66.67/s", which is 1000 / 15 with two decimals for the slider's
  // lowest value. This gives the label room for that text.
  lblSpeed_->setMinimumWidth(lblSpeed_->fontMetrics().horizontalAdvance(QStringLiteral("66.67/s")));
  row->addWidget(hsSpeed_, 1);
  row->addWidget(lblSpeed_);
  return frame;
}

QGroupBox* option13::BuildSkin() {
  auto* frame = new QGroupBox(QStringLiteral("Skin"), this);
  auto* box = new QVBoxLayout(frame);
  skinUse_ = new QCheckBox(QStringLiteral("Skinを使用する"), frame);
  skinUse_->setObjectName(QStringLiteral("Check1_17"));
  auto* row = new QHBoxLayout;
  skinFile_ = new QLineEdit(frame);
  skinFile_->setObjectName(QStringLiteral("SKINFILE"));
  skinFile_->setMinimumWidth(200);
  auto* open = Button(QStringLiteral("Skin_open"), QStringLiteral("開く"), frame);
  connect(open, &QPushButton::clicked, this, [this] { SkinOpenClick(); });
  row->addWidget(skinFile_, 1);
  row->addWidget(open);
  box->addWidget(skinUse_);
  box->addLayout(row);
  return frame;
}

QGroupBox* option13::BuildSstp() {
  // Unlike the other frames, this frame is kept in a member, so the whole SSTP frame can be
  // reached after construction.
  sstpFrame_ = new QGroupBox(QStringLiteral("SSTP"), this);
  sstpFrame_->setObjectName(QStringLiteral("SSTPFrame"));
  auto* row = new QHBoxLayout(sstpFrame_);
  chkSstp_ = new QCheckBox(QStringLiteral("SSTP使用"), sstpFrame_);
  chkSstp_->setObjectName(QStringLiteral("chk_SSTP"));
  txtPort_ = new QLineEdit(QStringLiteral("11000"), sstpFrame_);
  txtPort_->setObjectName(QStringLiteral("txtPort"));
  // The validator limits entry to the port range 0–65535 and is owned by the line edit; the field
  // starts at 11000.
  txtPort_->setValidator(new QIntValidator(0, 65535, txtPort_));
  row->addWidget(chkSstp_);
  row->addStretch();
  row->addWidget(new QLabel(QStringLiteral("ポート"), sstpFrame_));
  row->addWidget(txtPort_);
  return sstpFrame_;
}

QGroupBox* option13::BuildNotice() {
  auto* frame = new QGroupBox(QStringLiteral("デスクトップ通知"), this);
  auto* row = new QHBoxLayout(frame);
  chkNotice_ = new QCheckBox(QStringLiteral("曲が変わったら通知する"), frame);
  chkNotice_->setObjectName(QStringLiteral("chkNotify"));
  chkNotice_->setToolTip(QStringLiteral(
      "曲の再生が始まるたびに、曲名とアーティストをデスクトップの通知で知らせます。"));
  row->addWidget(chkNotice_);
  return frame;
}

QGroupBox* option13::BuildTags() {
  auto* frame = new QGroupBox(QStringLiteral("タグと音量"), this);
  auto* grid = new QGridLayout(frame);
  chkId3v1First_ = new QCheckBox(QStringLiteral("MP3はID3v1タグの曲名を優先する"), frame);
  chkId3v1First_->setObjectName(QStringLiteral("chkId3v1First"));
  chkId3v1First_->setToolTip(
      QStringLiteral("ID3v1とID3v2の両方のタグがあるとき、長い方ではなくID3v1の曲名・アーティスト・"
                     "アルバムを表示します。"));
  comGain_ = new QComboBox(frame);
  comGain_->setObjectName(QStringLiteral("comReplayGain"));
  // The item data 0, 1 and 2 follow the order off, track, album.
  comGain_->addItem(QStringLiteral("使わない"), 0);
  comGain_->addItem(QStringLiteral("トラック"), 1);
  comGain_->addItem(QStringLiteral("アルバム"), 2);
  comGain_->setToolTip(
      QStringLiteral("タグのReplayGainで曲ごとの音量をそろえます。ピーク値で音割れを防ぎます。次の"
                     "曲から有効です。"));
  chkId3Cp932_ = new QCheckBox(QStringLiteral("ID3タグを常にShift_JISとして読む"), frame);
  chkId3Cp932_->setObjectName(QStringLiteral("chkId3Cp932"));
  chkId3Cp932_->setToolTip(
      QStringLiteral("ID3v1タグと、Latin-1と記されたID3v2タグの文字を、中身によらずShift_JIS"
                     "（CP932）として読みます。"));
  grid->addWidget(chkId3v1First_, 0, 0, 1, 2);
  grid->addWidget(chkId3Cp932_, 1, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("ReplayGain"), frame), 2, 0);
  grid->addWidget(comGain_, 2, 1);
  return frame;
}

QGroupBox* option13::BuildCd() {
  auto* frame = new QGroupBox(QStringLiteral("CD-ROM Drive"), this);
  auto* row = new QHBoxLayout(frame);
  cdList_ = new QComboBox(frame);
  cdList_->setObjectName(QStringLiteral("CB"));
  auto* cue = Button(QStringLiteral("CueOpen"), QStringLiteral("CUEシート..."), frame);
  cue->setToolTip(QStringLiteral("CDイメージのCUEシートを選びます。"));
  connect(cue, &QPushButton::clicked, this, [this] { CueOpenClick(); });
  row->addWidget(cdList_, 1);
  row->addWidget(cue);
  return frame;
}

QGroupBox* option13::BuildInfo() {
  auto* frame = new QGroupBox(QStringLiteral("情報"), this);
  auto* grid = new QGridLayout(frame);
  sOS_ = Value(QStringLiteral("sOS"), frame);
  mmpo_ = Value(QStringLiteral("mmpo"), frame);
  helperVer_ = Value(QStringLiteral("MD0"), frame);
  mp3Ver_ = Value(QStringLiteral("VD"), frame);
  sstpVer_ = Value(QStringLiteral("MD1"), frame);
  // Each caption is paired with its value label; the value labels start empty here.
  const std::array<std::pair<const char16_t*, QLabel*>, 5> rows{
      {{u"使用OS", sOS_},
       {u"Windows Media Player", mmpo_},
       {u"ZAVIVUのバージョン", helperVer_},
       {u"VBMP3.dllのバージョン", mp3Ver_},
       {u"RERIDERORのバージョン", sstpVer_}}};
  for (int i = 0; i < 5; ++i) {
    // Captions sit at the top of their cells, and column 1 takes the extra width, so long version
    // texts grow to the right.
    grid->addWidget(new QLabel(QString::fromUtf16(rows[i].first), frame), i, 0, Qt::AlignTop);
    grid->addWidget(rows[i].second, i, 1);
  }
  grid->setColumnStretch(1, 1);
  return frame;
}

}  // namespace qrv::player
