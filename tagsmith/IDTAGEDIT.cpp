// Lays out the main window, shows the tag read at start and writes the edited tag.
#include "tagsmith/IDTAGEDIT.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/forms/MessageBox.h"
#include "tagsmith/GTMenu.h"
#include "tagsmith/MP3ID.h"
#include "tagsmith/Messages.h"
#include "tagsmith/tagmain.h"

namespace qrv::tagsmith {
namespace {

// Indexes into Label1 and Text1, in the same order as kRows.
constexpr int kTitle = 0, kArtist = 1, kAlbum = 2, kComment = 3, kYear = 4, kGenre = 5;

struct RowLayout {
  const char16_t* label;
  int maxLength;  // the field's width in characters; 0 for the genre row
};
// The 30- and 4-character limits cap what the user can type in each box.
constexpr std::array<RowLayout, 6> kRows = {{{u"タイトル", 30},
                                             {u"アーティスト", 30},
                                             {u"アルバム", 30},
                                             {u"コメント", 30},
                                             {u"年", 4},
                                             {u"ジャンル", 0}}};

// Gives the same "n = name" text as the genre window's rows, so the box reads the same whether
// loaded or chosen.
QString GenreRow(int genre, const QString& name) {
  return QString::number(genre) + QStringLiteral(" = ") + name;
}

}  // namespace

IDTAGEDIT::IDTAGEDIT(const QString& file, QWidget* parent)
    : QWidget(parent),
      file_(file),
      Label2(new QLabel(QStringLiteral("ファイル名"), this)),
      txt_FileName(new QLineEdit(this)),
      Command1(new QPushButton(QStringLiteral("..."), this)),
      cok(new QPushButton(QStringLiteral("書き込み"), this)),
      Command2(new QPushButton(QStringLiteral("キャンセル"), this)) {
  setWindowTitle(QStringLiteral("TAG編集"));
  // The form must exist before TagLoad, which writes into the boxes.
  BuildForm();
  TagLoad();
  connect(Command1, &QPushButton::clicked, this, &IDTAGEDIT::Command1_Click);
  connect(cok, &QPushButton::clicked, this, &IDTAGEDIT::cok_Click);
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

IDTAGEDIT::~IDTAGEDIT() = default;

void IDTAGEDIT::BuildForm() {
  txt_FileName->setObjectName(QStringLiteral("txt_FileName"));
  txt_FileName->setReadOnly(true);
  Command1->setObjectName(QStringLiteral("Command1"));
  cok->setObjectName(QStringLiteral("cok"));
  Command2->setObjectName(QStringLiteral("Command2"));
  const int buttonHeight = Command1->sizeHint().height();
  Command1->setFixedWidth(buttonHeight + 8);

  auto* grid = new QGridLayout;
  grid->setColumnStretch(1, 1);
  grid->addWidget(Label2, 0, 0);
  grid->addWidget(txt_FileName, 0, 1, 1, 2);
  QWidget* previous = txt_FileName;
  for (int i = 0; i < static_cast<int>(kRows.size()); ++i) {
    Label1[i] = new QLabel(QString::fromUtf16(kRows[i].label), this);
    Text1[i] = new QLineEdit(this);
    Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    if (kRows[i].maxLength > 0) Text1[i]->setMaxLength(kRows[i].maxLength);
    Label1[i]->setBuddy(Text1[i]);
    grid->addWidget(Label1[i], i + 1, 0);
    // The genre box spans one column only, leaving column 2 for the "..." button.
    grid->addWidget(Text1[i], i + 1, 1, 1, i == kGenre ? 1 : 2);
    setTabOrder(previous, Text1[i]);
    previous = Text1[i];
  }
  // the genre box shows the chosen genre; the "..." button beside it changes it
  Text1[kGenre]->setReadOnly(true);
  // Wide enough for about eight digits plus padding, while the limit stays four characters.
  Text1[kYear]->setMaximumWidth(Text1[kYear]->fontMetrics().horizontalAdvance(u'0') * 8 + 16);
  grid->addWidget(Command1, kGenre + 1, 2);
  setTabOrder(previous, Command1);
  setTabOrder(Command1, cok);
  setTabOrder(cok, Command2);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cok);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(4);
  layout->addLayout(buttons);
  setMinimumWidth(460);
  resize(minimumWidth(), sizeHint().height());
}

void IDTAGEDIT::TagLoad() {
  // The stamp is taken before the tag is read, so a change made between the two is still seen as a
  // change.
  readStamp_ = FileStamp::Of(file_);
  base_ = MP3ID::Id3v1Record(file_).value_or(QByteArray());
  txt_FileName->setText(file_);
  const std::optional<MP3ID::Id3v1Tag> tag = MP3ID::Id3v1Parse(base_);
  // With no tag parsed, the boxes stay empty and genre_ stays unset.
  if (!tag) return;
  // each field as it lies, up to its first NUL, trailing blanks included
  const MP3ID::TagTexts shown = MP3ID::ShownTexts(*tag);
  Text1[kTitle]->setText(shown.title);
  Text1[kArtist]->setText(shown.artist);
  Text1[kAlbum]->setText(shown.album);
  Text1[kComment]->setText(shown.comment);
  Text1[kYear]->setText(shown.year);
  genre_ = tag->genre;
  Text1[kGenre]->setText(GenreRow(tag->genre, MP3ID::GenreName(tag->genre)));
  for (QLineEdit* box : Text1) box->setCursorPosition(0);
}

void IDTAGEDIT::Command1_Click() {
  if (!gtmenu_) {
    // Created and placed on the first click only. Later clicks reuse the window where it was left.
    gtmenu_ = std::make_unique<GTMenu>();
    connect(gtmenu_.get(), &GTMenu::Chosen, this, &IDTAGEDIT::GenreChosen);
    // beside, not over, the fields, and within the screen
    const QScreen* here = screen();
    gtmenu_->PlaceBeside(frameGeometry(), here ? here->availableGeometry() : QRect());
  }
  // Reloading only a hidden window keeps a selection the user has made in an open one.
  if (!gtmenu_->isVisible()) gtmenu_->LOADTAG(genre_.value_or(-1));
  gtmenu_->show();
  gtmenu_->raise();
  gtmenu_->activateWindow();
}

void IDTAGEDIT::GenreChosen(int genre, const QString& row) {
  Text1[kGenre]->setText(row);
  // May be -1 with an empty row text when the window had no selected row.
  genre_ = genre;
}

quint8 IDTAGEDIT::GenreToWrite() const {
  // An unset genre writes kNoGenre. A -1 writes 250. Any other value keeps its low byte, so 300
  // would write 44.
  if (!genre_) return MP3ID::kNoGenre;
  return *genre_ == -1 ? 250 : static_cast<quint8>(*genre_ & 0xFF);
}

void IDTAGEDIT::cok_Click() {
  // The texts go in the field order TagTexts takes, with year before comment, which differs from
  // the rows' order.
  const MP3ID::TagTexts texts{Text1[kTitle]->text(), Text1[kArtist]->text(), Text1[kAlbum]->text(),
                              Text1[kYear]->text(), Text1[kComment]->text()};
  switch (tagmain::TagSave(file_, texts, GenreToWrite(), base_, readStamp_)) {
    case tagmain::SaveOutcome::Written:
      // Re-reading the stamp and record after a write makes a later write compare against the file
      // as it now is.
      readStamp_ = FileStamp::Of(file_);
      base_ = MP3ID::Id3v1Record(file_).value_or(QByteArray());
      forms::MsgBox(Messages::Written());
      break;
    case tagmain::SaveOutcome::Failed:
      forms::MsgBox(Messages::WriteFailed());
      break;
    // A dropped save shows no message and keeps the old stamp and record.
    case tagmain::SaveOutcome::Dropped:
      break;
  }
}

}  // namespace qrv::tagsmith
