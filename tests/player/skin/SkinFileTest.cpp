// Skin files: value lists, reading every key group, and applying a skin to the main window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include "platform/forms/PictureBox.h"
#include "player/PlayerContext.h"
#include "player/display/PanelLook.h"
#include "player/mainwindow/QRVMain.h"
#include "player/skin/AnalyzerKind.h"
#include "player/skin/SkinLayout.h"
#include "player/skin/SkinNumber.h"
#include "player/skin/SkinRead.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/player/PlayerFiles.h"

using namespace qrv::player;
using qrv::forms::PictureBox;

// gtest looks for a PrintTo overload for a value's type. This one makes QString mismatches print
// as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace {

// The VER value that SkinWrite puts in every test skin.
const QString kVersion = QStringLiteral("RURezavaz[SkinFileVer2.0]");
// The message the scripted message box receives when the skin's face picture is missing.
const QString kNotFound = QStringLiteral("ファイルが見つかりません。");
// The message received when a skin is rejected for a bad picture or rectangle.
const QString kWrong = QStringLiteral("Skin情報が間違っています。");

// A face picture: key colour at the top-left corner, the body in another colour.
QImage FaceImage(int width, int height) {
  QImage face(width, height, QImage::Format_RGB32);
  face.fill(qRgb(40, 60, 90));
  face.setPixel(0, 0, qRgb(255, 0, 255));
  return face;
}

class SkinTest : public ::testing::Test {
 protected:
  void SetUp() override { qrv::test::BadgeFileProvide(home); }

  // Writes skins/test/test.qrk with "VER", "ImageFile=face.bmp" and `body`, and its face.
  QString SkinWrite(const QString& body, QSize face = QSize(288, 142)) {
    // The body follows the [SKN] lines, so its keys belong to [SKN] until it opens another group.
    // Lines end in CRLF, as the tests' skins are written.
    const QString file = home.write(
        QStringLiteral("skins/test/test.qrk"),
        QStringLiteral("[SKN]\r\nVER=%1\r\nImageFile=face.bmp\r\n%2").arg(kVersion, body).toUtf8());
    // The face is written as a BMP beside the skin. The default 288 by 142 is also the window size
    // the tests expect from the built-in face.
    FaceImage(face.width(), face.height()).save(home.file(QStringLiteral("skins/test/face.bmp")));
    return file;
  }

  // What start-up does with an accepted skin: read it, then build the main window.
  QRVMain& Build(const QString& skinFile) {
    SettingsRecord& record = context.settings.record;
    record.skinOn = 1;
    record.skinFile = skinFile;
    // SkinRead returns the face picture path, which start-up stores for the window to load.
    record.skinImageFile = SkinRead(skinFile, context.skin, context.settings.record);
    // The skin mode and the build permission must be set before the window is made, since the
    // window reads them from the context.
    context.skin.skinMode = 2;
    context.startup.buildPermitted = true;
    context.mainWindow = std::make_unique<QRVMain>(context.WindowOwners());
    // Every test here expects false from Form_Loads, including those where the skin is rejected
    // with a message.
    EXPECT_FALSE(context.mainWindow->Form_Loads());
    return *context.mainWindow;
  }
  // A shortcut to the window's boxes, valid only after Build or after mainWindow has been set.
  const qrv::display::FaceBoxes& C() { return context.mainWindow->Controls(); }

  qrv::test::TempHome home;
  qrv::test::ScriptedMessages messages;
  // Members are destroyed in reverse order, so the context and its window go before the temporary
  // home.
  PlayerContext context;
};

}  // namespace

// Fields are separated by "/". The first four go to 32-bit targets and a fifth to a 16-bit one.
// Only the first `count` fields are used, and a field that is no number, or does not fit its
// target, leaves the target alone.
TEST(ValueListParse, FillsTargetsFromTheFieldsThatAreNumbers) {
  const struct {
    const char* value;
    int count;
    std::array<std::int32_t, 4> wide;
    std::int16_t fifth;
  } cases[] = {
      {"10/20/30/40/5", 5, {10, 20, 30, 40}, 5},
      {"10/20/30/40/5", 4, {10, 20, 30, 40}, -1},  // the fifth field is beyond the count
      {"10/20", 4, {10, 20, -1, -1}, -1},          // missing fields leave their targets
      {"", 4, {-1, -1, -1, -1}, -1},               // a missing key changes nothing
      {" / / / ", 4, {-1, -1, -1, -1}, -1},        // nor does the docked windows' default
      {" 7 /x/ 2.5 /3.5", 4, {7, -1, 2, 4}, -1},   // blanks, letters, halves to even
      {"-3/+4/1e2/0.49", 4, {-3, 4, 100, 0}, -1},
      {"1/2/3/4/40000", 5, {1, 2, 3, 4}, -1},     // 40000 does not fit 16 bits
      {"99999999999/2", 2, {-1, 2, -1, -1}, -1},  // nor this 32 bits
      {"5", 3, {5, -1, -1, -1}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Targets start at -1, so any field the parser skips shows as -1.
    std::array<std::int32_t, 4> wide{-1, -1, -1, -1};
    std::int16_t fifth = -1;
    ValueListParse(QString::fromLatin1(c.value), c.count, &wide[0], &wide[1], &wide[2], &wide[3],
                   &fifth);
    EXPECT_EQ(c.wide, wide);
    EXPECT_EQ(c.fifth, fifth);
  }
}

// Kinds 0, 8, 42, 45 and -5 fall back to 29 with its 100 by 37 twip box. 9, 14, 15 and 27 keep
// their own pixel boxes. 28, 38 and 41 keep their kind but take the 29 box.
TEST(AnalyzerBox, SkinKindsGiveTheirBoxes) {
  const struct {
    int skinKind;
    int kind;
    int width;
    int height;
    bool twips;
  } cases[] = {{0, 29, 100, 37, true},  {8, 29, 100, 37, true},   {9, 9, 70, 5, false},
               {14, 14, 5, 40, false},  {15, 15, 255, 50, false}, {27, 27, 12, 70, false},
               {28, 28, 100, 37, true}, {38, 38, 100, 37, true},  {41, 41, 100, 37, true},
               {42, 29, 100, 37, true}, {45, 29, 100, 37, true},  {-5, 29, 100, 37, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skinKind);
    const AnalyzerBox box = AnalyzerBoxFor(c.skinKind);
    EXPECT_EQ(c.kind, box.kind);
    EXPECT_EQ(QSize(c.width, c.height), QSize(box.width, box.height));
    EXPECT_EQ(c.twips, box.twips);
  }
}

TEST_F(SkinTest, CrossedButtonKeysFontSizesColoursAndStyleAreRead) {
  const QString file = SkinWrite(
      QStringLiteral("FFButton=10/200/20/12/6\r\nRRButton=10/20/20/12/8\r\n"
                     "SkipFButton=1/2/3/4/5\r\nSkipRButton=6/7/8/9/10\r\n"
                     "LabelFontSize1=10/11/12/13\r\nLabelFontSize2=9/99/12\r\n"
                     "LabelColor1=1/2/3/4\r\nLabelColor2=5/6/7/8\r\nStdButton=1/255/20/77\r\n"
                     "SeeKMode=3\r\nSpectramLabel=5/6\r\n"));
  SkinLayout& s = context.skin;
  // Button values read top/left/width/height/symbol size, so FFButton's 200 is a left edge.
  SkinRead(file, s, context.settings.record);
  // the step-back button takes "FFButton"'s place, the step-forward one "RRButton"'s
  EXPECT_EQ(200, s.buttonRects[ButtonIndex(Control::rrb)].left);
  EXPECT_EQ(20, s.buttonRects[ButtonIndex(Control::ffb)].left);
  EXPECT_EQ(6, s.symbolSizes[ButtonIndex(Control::ffb)]);
  EXPECT_EQ(8, s.symbolSizes[ButtonIndex(Control::rrb)]);
  EXPECT_EQ(2, s.buttonRects[ButtonIndex(Control::skipr)].left);
  EXPECT_EQ(7, s.buttonRects[ButtonIndex(Control::skipf)].left);
  EXPECT_EQ(5, s.symbolSizes[ButtonIndex(Control::skipf)]);
  EXPECT_EQ(10, s.symbolSizes[ButtonIndex(Control::skipr)]);
  EXPECT_EQ((std::array{10, 11, 12, 13}), (std::array{s.fontSizeTime, s.fontSizeTrackNumber,
                                                      s.fontSizeTrackCount, s.fontSizeFrameRate}));
  EXPECT_EQ(9, s.fontSizeTotalTime);
  // LabelFontSize2 uses its first and third fields, for the total time and the title.
  EXPECT_EQ(12, s.fontSizeTitle);  // the 99 in the middle is ignored
  EXPECT_EQ((std::array{1, 2, 3, 4}), (std::array{s.seekMarkAColor, s.seekMarkBColor,
                                                  s.statusGlyphColor, s.seekPositionColor}));
  EXPECT_EQ(5, s.menuCaptionColor);
  EXPECT_EQ(8, s.seekBaseLineColor);
  EXPECT_EQ(1, s.paintedButtons);
  EXPECT_EQ(255, s.symbolColor);
  // StdButton's first two fields become paintedButtons and symbolColor. buttonEffect reads 50
  // here, against 30 in a skin without StdButton.
  EXPECT_EQ(50, s.buttonEffect);
  EXPECT_EQ(3, s.seekMarkStyle);
  // SpectramLabel gives the analyzer's top, then its left.
  EXPECT_EQ(5, s.analyzerTop);
  EXPECT_EQ(6, s.analyzerLeft);
}

TEST_F(SkinTest, CodeColoursAreTakenAsAGroupOnlyWhenLcolorIsSet) {
  SettingsRecord& r = context.settings.record;
  // Sets the user's colours to distinct values, so any field the skin overwrites shows.
  const auto user = [&r] {
    r.rainbowAnalyzer = 0;
    r.rainbowInfo = 0;
    r.textColor = 11;
    r.infoColorEnd = 12;
    r.analyzerColorStart = 13;
    r.analyzerColorEnd = 14;
  };
  user();
  // LCOLOR=-1 leaves the whole [Code] colour group unread. PlayMode is read regardless and sets
  // statusBlinkOff.
  SkinRead(SkinWrite(QStringLiteral("[Code]\r\nLCOLOR=-1\r\nRCOLOR=5\r\nHAL0=1\r\nPlayMode=1\r\n")),
           context.skin, context.settings.record);
  EXPECT_EQ((std::array{0, 0, 11, 12, 13, 14}),
            (std::array<int, 6>{r.rainbowAnalyzer, r.rainbowInfo, r.textColor, r.infoColorEnd,
                                r.analyzerColorStart, r.analyzerColorEnd}));
  EXPECT_EQ(1, context.skin.statusBlinkOff);

  user();
  // LCOLOR=0 takes every colour key of the group, so keys that are absent become 0.
  SkinRead(SkinWrite(QStringLiteral("[Code]\r\nLCOLOR=0\r\nHAL0=1\r\nJCOLOR=255\r\n")),
           context.skin, context.settings.record);
  // the whole group: a missing "RCOLOR" means black
  EXPECT_EQ((std::array{1, 0, 0, 0, 255, 0}),
            (std::array<int, 6>{r.rainbowAnalyzer, r.rainbowInfo, r.textColor, r.infoColorEnd,
                                r.analyzerColorStart, r.analyzerColorEnd}));
}

TEST_F(SkinTest, DockedWindowLooksTakeOnlyExistingBitmaps) {
  const QString file = SkinWrite(QStringLiteral(
      "[PLN]\r\nPlayList1=5/6/100/50\r\nPlayList2=255/65280/2/0\r\nPlayListImage=list.jpg\r\n"
      "PlayListIti=2\r\nListPointTop=0\r\n"
      "Kasi2=1/2/3/11\r\nKasiImage=LYRICS.BMP\r\nKasiIti=x\r\nKashiPointLeft=-30\r\n"));
  // Each picture is saved in the format its extension names, so only the type decides which one is
  // accepted.
  FaceImage(50, 20).save(home.file(QStringLiteral("skins/test/list.jpg")), "JPG");
  FaceImage(50, 20).save(home.file(QStringLiteral("skins/test/LYRICS.BMP")), "BMP");
  SkinRead(file, context.skin, context.settings.record);
  const DockLook& list = context.skin.dockLooks[kDockPlayList];
  // The JPEG's path is kept, but the play list falls back to its plain look.
  EXPECT_EQ(kDockPlainLook, list.pictureState);  // a JPEG is no usable window picture
  EXPECT_EQ(home.file(QStringLiteral("skins/test/list.jpg")), list.picturePath);
  EXPECT_EQ(5, list.textArea.top);
  EXPECT_EQ(50, list.textArea.height);
  EXPECT_EQ(65280, list.secondColor);
  // PlayList2's third field is the second colour. Its fourth, 0, becomes a 9-point font.
  EXPECT_EQ(9, list.fontSize);  // 0 means 9 points
  EXPECT_EQ(kDockAbove, list.dockRule);
  const DockLook& lyrics = context.skin.dockLooks[kDockLyrics];
  EXPECT_EQ(kDockSkinPicture, lyrics.pictureState);  // "bmp" in any letter case
  EXPECT_EQ(11, lyrics.fontSize);
  // A KasiIti that is no number gives dock rule 0.
  EXPECT_EQ(0, lyrics.dockRule);
  EXPECT_EQ(-30, lyrics.offsetLeft);

  // without a picture key the path is the folder itself: no picture
  SkinRead(SkinWrite(QString()), context.skin, context.settings.record);
  EXPECT_EQ(kDockPlainLook, context.skin.dockLooks[kDockPlayList].pictureState);
}

// With only VER and ImageFile, every control the skin places gets an empty rectangle at the
// corner. The exceptions are the boxes whose size comes from text or fixed heights.
TEST_F(SkinTest, OnlyVersionAndFacePutEveryControlAtTheCorner) {
  QRVMain& main = Build(SkinWrite(QString()));
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();
  EXPECT_EQ(QSize(288, 142), main.size());
  for (const QWidget* box :
       {static_cast<QWidget*>(C()[Control::playb]), static_cast<QWidget*>(C()[Control::ffb]),
        static_cast<QWidget*>(C()[Control::Fmaniu]), static_cast<QWidget*>(C()[Control::Image8]),
        static_cast<QWidget*>(C()[Control::Image9]), static_cast<QWidget*>(C()[Control::p2])}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_EQ(QRect(0, 0, 0, 0), box->geometry());
  }
  EXPECT_EQ(QRect(0, 0, 0, 5), C()[Control::Pic]->geometry());  // the seek bar keeps its height
  // the text boxes are sized from their sample texts, in place
  for (const PictureBox* box : {C()[Control::Ptime], C()[Control::PTRC1], C()[Control::PTRC2],
                                C()[Control::Pselect], C()[Control::PAllselect]}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_EQ(QPoint(0, 0), box->pos());
    EXPECT_GT(box->width(), 0);
    EXPECT_GT(box->height(), 0);
  }
  // The status glyph sits 10 pixels left of the time box at the same top. With the time box at (0,
  // 0) that makes x = -10.
  EXPECT_EQ(QRect(-10, 0, 10, 7), C()[Control::jyou]->geometry());
  // A skin without Spectram sets the analyzer kind to 29, its 100 by 37 twip box.
  EXPECT_EQ(29, context.settings.record.analyzerKind);
  EXPECT_EQ(QRect(0, 0, 100, 37), C()[Control::PM]->geometry());
  EXPECT_EQ(PictureBox::Scale::Twip, C()[Control::PM]->ScaleMode());
  EXPECT_EQ(0, context.skin.seekMarkStyle);
  EXPECT_EQ(30, context.skin.buttonEffect);
}

TEST_F(SkinTest, SpectramKindReplacesTheSettingForTheRun) {
  const struct {
    const char* value;
    int kind;
    QSize box;
  } cases[] = {{"8", 29, {100, 37}},
               {"38", 38, {100, 37}},
               {"45", 29, {100, 37}},
               {"15", 15, {255, 50}},
               {"abc", 29, {100, 37}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // The context is reused across cases, so the layout is reset. The kind starts at 33 to show
    // the skin replaces it.
    context.skin = SkinLayout{};
    context.settings.record.analyzerKind = 33;
    Build(SkinWrite(QStringLiteral("Spectram=%1\r\nSpectramLabel=20/30\r\n").arg(c.value)));
    EXPECT_EQ(c.kind, context.settings.record.analyzerKind);
    // SpectramLabel=20/30 is top 20, left 30, so the analyzer box starts at (30, 20).
    EXPECT_EQ(QRect(QPoint(30, 20), c.box), C()[Control::PM]->geometry());
  }
}

TEST_F(SkinTest, PlacesTheControlsFromTheSkin) {
  QRVMain& main = Build(SkinWrite(
      QStringLiteral(
          "PlayButton=100/50/30/20/9\r\nFFButton=10/200/20/12/6\r\nRRButton=10/20/20/12/8\r\n"
          "JyouhouPnl=80/12/150/14\r\nSeekLabel=110/12/180/9\r\nTimeLabel=30/150/40/16\r\n"
          "ExitButton=4/280/8/8\r\nReSizeButton=4/270/8/8\r\nLabelColor2=255/0/0/65280\r\n"
          "LabelFontSize1=11/7/8/6\r\nLabelFontSize2=10/99/13\r\n"),
      QSize(300, 150)));
  EXPECT_EQ(QSize(300, 150), main.size());
  // PlayButton=100/50/30/20 is top/left/width/height, which gives QRect(50, 100, 30, 20).
  EXPECT_EQ(QRect(50, 100, 30, 20), C()[Control::playb]->geometry());
  EXPECT_EQ(QRect(200, 10, 20, 12), C()[Control::rrb]->geometry());
  EXPECT_EQ(QRect(20, 10, 20, 12), C()[Control::ffb]->geometry());
  EXPECT_EQ(QRect(12, 80, 150, 14), C()[Control::p2]->geometry());
  // SeekLabel supplies the position and width. The seek bar keeps its own height of 5.
  EXPECT_EQ(QRect(12, 110, 180, 5), C()[Control::Pic]->geometry());
  EXPECT_EQ(QPoint(150, 30), C()[Control::Ptime]->pos());
  // TimeLabel puts the time box at (150, 30). The status glyph follows it at 140, 10 pixels to its
  // left.
  EXPECT_EQ(QRect(140, 30, 10, 7), C()[Control::jyou]->geometry());
  EXPECT_EQ(QRect(280, 4, 8, 8), C()[Control::Image8]->geometry());
  EXPECT_EQ(QRect(270, 4, 8, 8), C()[Control::Image9]->geometry());
  // LabelColor2's first value, 255, reads as red, and its fourth, 65280, as green, so the low byte
  // holds red.
  EXPECT_EQ(QColor(255, 0, 0), C().fiLE->palette().color(QPalette::WindowText));
  EXPECT_EQ(qRgb(0, 255, 0),
            C()[Control::Pic]->Image().pixel(0, 2));  // base line in "LabelColor2" d
  // the skin's font sizes go to the boxes and their buffers
  const auto& t = context.panel.Tensou();
  // LabelFontSize1=11/7/8/6 is time, track number, track count and frame rate.
  // LabelFontSize2=10/99/13 is total time and title.
  EXPECT_EQ(11, C()[Control::Ptime]->font().pointSize());
  EXPECT_EQ(11, t.TIM.font().pointSize());
  EXPECT_EQ(7, t.PTRAC[0].font().pointSize());
  EXPECT_EQ(8, C()[Control::PTRC2]->font().pointSize());
  EXPECT_EQ(6, t.P4.font().pointSize());
  EXPECT_EQ(10, C()[Control::PAllselect]->font().pointSize());
  EXPECT_EQ(13, C()[Control::p2]->font().pointSize());
  EXPECT_EQ(13, t.P5.font().pointSize());
  // and the time box takes the size of " 00:00" in its font
  EXPECT_EQ(t.TIM.size(), C()[Control::Ptime]->size());
}

TEST_F(SkinTest, OptionLookRebuildsEachTableByTheOtherTablesRainbowFlag) {
  // A bare skin gives the window and panel whose tables OptionLookTake rebuilds.
  Build(SkinWrite(QString()));
  SettingsRecord& r = context.settings.record;
  auto& panel = context.panel;
  OptionLook look;
  look.analyzerColorStart = 0x0000FF;
  look.analyzerColorEnd = 0xFFFFFF;
  look.textColor = 0x00FF00;
  look.infoColorEnd = 0x000080;

  // an analyzer rainbow with a plain info table: both return to their two colours
  r.rainbowAnalyzer = 1;
  r.rainbowInfo = 0;
  // With the analyzer rainbow on and the info rainbow off, both tables are rebuilt from their two
  // colours and the analyzer rainbow flag is cleared.
  OptionLookTake(look, context.settings.record, context.skin, panel);
  EXPECT_EQ(qrv::display::GradientTable(0x0000FF, 0xFFFFFF), panel.analyzerTable);
  EXPECT_EQ(qrv::display::GradientTable(0x00FF00, 0x000080), panel.infoTable);
  EXPECT_EQ(0, r.rainbowAnalyzer);
  // The look's font name is empty, so the record gets the default name.
  EXPECT_EQ(QStringLiteral("ＭＳ Ｐゴシック"), r.fontName);  // an empty font box

  // an info rainbow keeps the analyzer table as it was
  const auto analyzerBefore = panel.analyzerTable;
  r.rainbowInfo = 1;
  look.analyzerColorStart = 0x123456;
  look.fontName = QStringLiteral("IPAGothic");
  look.fontBold = true;
  OptionLookTake(look, context.settings.record, context.skin, panel);
  EXPECT_EQ(analyzerBefore, panel.analyzerTable);
  EXPECT_EQ(qrv::display::GradientTable(0x00FF00, 0x000080), panel.infoTable);
  EXPECT_EQ(0x123456, r.analyzerColorStart);
  EXPECT_TRUE(C()[Control::Ptime]->font().bold());
  EXPECT_EQ(QStringLiteral("IPAGothic"), C()[Control::p2]->font().family());
}

TEST_F(SkinTest, ColorTablesFollowTheRainbowFlags) {
  SettingsRecord& r = context.settings.record;
  r.analyzerColorStart = 0x0000FF;
  r.analyzerColorEnd = 0xFFFFFF;
  r.textColor = 0xB4B4FF;
  r.infoColorEnd = 0x102030;
  r.rainbowAnalyzer = 1;
  r.rainbowInfo = 0;
  // The analyzer rainbow takes the fixed sweep. The info table takes a gradient from textColor to
  // infoColorEnd. Neither flag is changed.
  ColorTablesInit(context.settings.record, context.panel);
  // entry 255 of a rainbow is left to the builder; the sweep itself is entries 0..254
  EXPECT_TRUE(std::equal(context.panel.analyzerTable.begin(),
                         context.panel.analyzerTable.begin() + 255,
                         qrv::display::RainbowTable().begin()));
  EXPECT_EQ(qrv::display::GradientTable(0xB4B4FF, 0x102030), context.panel.infoTable);
  EXPECT_EQ(1, r.rainbowAnalyzer);
  EXPECT_EQ(0, r.rainbowInfo);
}

TEST_F(SkinTest, FacePictureIsLookedUpByNameInTheSkinFolder) {
  // A 200 by 100 face, so the window size shows which picture was loaded.
  const QString file = SkinWrite(QStringLiteral("PlayButton=1/2/3/4\r\n"), QSize(200, 100));
  // the skin names a face somewhere else; a file of that name in the skin folder is taken
  SettingsRecord& record = context.settings.record;
  record.skinOn = 1;
  record.skinFile = file;
  SkinRead(file, context.skin, context.settings.record);
  // The stored face path points where no file exists. The window then finds face.bmp beside the
  // skin and writes that path back.
  record.skinImageFile = QStringLiteral("/nowhere/face.bmp");
  context.startup.buildPermitted = true;
  context.mainWindow = std::make_unique<QRVMain>(context.WindowOwners());
  ASSERT_FALSE(context.mainWindow->Form_Loads());
  EXPECT_TRUE(messages.texts.isEmpty());
  EXPECT_EQ(QSize(200, 100), context.mainWindow->size());
  EXPECT_EQ(home.file(QStringLiteral("skins/test/face.bmp")), record.skinImageFile);
}

TEST_F(SkinTest, MissingFaceKeepsTheBuiltInLook) {
  const QString file = SkinWrite(QStringLiteral("PlayButton=1/2/3/4\r\n"));
  // Removing the face leaves the skin with no picture to show.
  QFile::remove(home.file(QStringLiteral("skins/test/face.bmp")));
  QRVMain& main = Build(file);
  EXPECT_EQ(QStringList{kNotFound}, messages.texts);
  EXPECT_EQ(QSize(288, 142), main.size());
  // The built-in face and its play button place survive, and the analyzer kind stays 0 instead of
  // becoming 29.
  EXPECT_EQ(QRect(99, 97, 25, 21), C()[Control::playb]->geometry());  // the built-in place
  EXPECT_EQ(0, context.settings.record.analyzerKind);                 // the setting's kind stays
}

TEST_F(SkinTest, BadPicturesAndRectanglesStopTheSkinWithItsMessage) {
  // Each case must end with the rejection message. The play button shows how far the skin got
  // before it stopped.
  const struct {
    const char* name;
    QString body;
    bool facePictureBroken;
    QRect playb;  // where the play button ends up
  } cases[] = {
      {"unreadable face", QStringLiteral("PlayButton=1/2/3/4\r\n"), true, {99, 97, 25, 21}},
      // the title box went first and stays; the play button never moves
      {"negative width",
       QStringLiteral("JyouhouPnl=1/2/3/4\r\nSeekLabel=5/6/-7/8\r\n"
                      "PlayButton=1/2/3/4\r\n"),
       false,
       {99, 97, 25, 21}},
      {"missing button picture",
       QStringLiteral("PlayButton=1/2/3/4\r\nStdButton=1/0/20\r\n[CBT]\r\nUserButtonIn0=/nowhere/"
                      "in.bmp\r\n"),
       false,
       {2, 1, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // messages belongs to the fixture and outlives each case, so it is cleared here.
    messages.texts.clear();
    const QString file = SkinWrite(c.body);
    // Overwrites the face that SkinWrite just saved with bytes that are no picture.
    if (c.facePictureBroken) home.write(QStringLiteral("skins/test/face.bmp"), "not a picture");
    // A fresh context per case keeps one case's layout and window out of the next.
    PlayerContext fresh;
    fresh.settings.record.skinOn = 1;
    fresh.settings.record.skinFile = file;
    fresh.settings.record.skinImageFile = SkinRead(file, fresh.skin, fresh.settings.record);
    fresh.startup.buildPermitted = true;
    fresh.mainWindow = std::make_unique<QRVMain>(fresh.WindowOwners());
    EXPECT_FALSE(fresh.mainWindow->Form_Loads());
    EXPECT_EQ(QStringList{kWrong}, messages.texts);
    EXPECT_EQ(c.playb, fresh.mainWindow->Controls()[Control::playb]->geometry());
  }
}

TEST_F(SkinTest, ButtonPicturesResolveFromTheSettingsFolderThenTheProgramFolder) {
  // The data file from home is copied into the program folder.
  QTemporaryDir program;  // the program's own files; `home` is the settings folder
  ASSERT_TRUE(QFile::copy(home.file(QStringLiteral("qrvp152.dat")),
                          program.filePath(QStringLiteral("qrvp152.dat"))));
  QImage in(25, 21, QImage::Format_RGB32);
  in.fill(Qt::red);
  in.save(home.file(QStringLiteral("play_in.bmp")));  // the user's own picture wins
  in.fill(Qt::blue);
  in.save(program.filePath(QStringLiteral("play_in.bmp")));
  in.fill(Qt::green);
  in.save(program.filePath(QStringLiteral("play_out.bmp")));
  // the same name beside the skin does not count
  const QString file =
      SkinWrite(QStringLiteral("StdButton=1/0/20\r\n[CBT]\r\nUserButtonIn0=play_in.bmp\r\n"
                               "UserButtonOut0=play_out.bmp\r\n"));
  in.fill(Qt::yellow);
  in.save(home.file(QStringLiteral("skins/test/play_out.bmp")));

  // The variable points the program folder at `program` only for the build. It is then set back to
  // the home folder.
  qputenv("QRVPLAY_PROGRAM_DIR", QFile::encodeName(program.path()));
  Build(file);
  qputenv("QRVPLAY_PROGRAM_DIR", QFile::encodeName(home.path()));
  EXPECT_TRUE(messages.texts.isEmpty());
  const auto& tensou = context.panel.Tensou();
  // The in-picture comes from the settings folder, red, over the program folder's blue. The
  // out-picture exists only in the program folder, green. The yellow one beside the skin is never
  // used.
  EXPECT_EQ(qRgb(255, 0, 0), tensou.CTB[0].Image().pixel(3, 3));
  EXPECT_EQ(qRgb(0, 255, 0), tensou.CTBB[0].Image().pixel(3, 3));
  EXPECT_EQ(QSize(0, 0), tensou.CTB[1].size());  // no picture named: empty
}

// A 301-wide face is padded to 304 rather than cut. The three added columns are key-coloured, so
// the outline leaves them out.
TEST_F(SkinTest, FaceWidthIsPaddedToAMultipleOfFourWithTransparentColumns) {
  QRVMain& main = Build(SkinWrite(QString(), QSize(301, 120)));
  EXPECT_EQ(QSize(304, 120), main.size());
  const QImage& face = C()[Control::Picture1]->Image();
  for (int x = 301; x < 304; ++x) EXPECT_EQ(qRgb(255, 0, 255), face.pixel(x, 60)) << x;
  const QRegion outline = main.mask();
  EXPECT_TRUE(outline.contains(QPoint(300, 60)));
  for (int x = 301; x < 304; ++x) EXPECT_FALSE(outline.contains(QPoint(x, 60))) << x;
}
