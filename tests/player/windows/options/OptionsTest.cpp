// The options window on a real player: what it shows on opening, what closing stores, the
// confirm rules, the corner presets and the dialogs' cancel rules.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "platform/forms/ColorRef.h"
#include "platform/id3/Id3TextRule.h"
#include "platform/text/CodePage.h"
#include "player/mediainfo/TrackTags.h"
#include "player/windows/options/option13.h"
#include "support/FileCommits.h"
#include "support/ScreenCompare.h"
#include "support/player/RealPlayer.h"

namespace qrv::test {
namespace {

using player::Corner;

const QString kSettings = QStringLiteral(
    "[QRVMAIN]\r\nMP3KASI=0\r\nJSPD=250\r\nSP_SPEC=16\r\nJMODE=2\r\nCD-ROM=/no/such/drive\r\n"
    "[Color]\r\nJCOLOR=255\r\nKCOLOR=65280\r\nLCOLOR=16711680\r\nRCOLOR=16777215\r\n"
    "[Mine]\r\nKeep=this line\r\n");

class OptionsTest : public ::testing::Test {
 protected:
  OptionsTest() : OptionsTest(kSettings) {}
  explicit OptionsTest(const QString& settings) : p{settings} {
    player::PlayerContext& c = *p.context;
    window = std::make_unique<player::option13>(
        player::OptionLinks{c.settings, c.skin, c.panel, c.playback, *c.mainWindow,
                            c.startup.programFolder, c.startup.wmpVersionText, [] { return 0; },
                            [] { return QStringLiteral("1.0"); },
                            [] { return QStringLiteral("2.0"); }},
        dialogs);
    window->show();
  }
  ~OptionsTest() override { window.reset(); }
  template <typename T>
  T& Get(const char* name) {
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, w) << name;
    return *w;
  }
  void Press(const char* name) { Get<QPushButton>(name).click(); }

  RealPlayer p{kSettings};
  std::optional<QColor> colorAnswer;  // empty: the colour dialog is cancelled
  std::optional<QFont> fontAnswer;    // empty: the font dialog is cancelled
  player::CDilogOS dialogs{p.dialogs, [this](QWidget*, const QColor&) { return colorAnswer; },
                           [this](QWidget*, const QFont&) { return fontAnswer; }};
  std::unique_ptr<player::option13> window;
};

TEST_F(OptionsTest, OpensWithTheSettingsAndClosingStoresThemKeepingOtherLines) {
  EXPECT_EQ(QStringLiteral("62.50/s"), Get<QLabel>("lbl_speed").text());
  EXPECT_EQ(-1, Get<QComboBox>("comL").currentIndex()) << "250 is no entry of the list";
  EXPECT_EQ(QStringLiteral("11000"), Get<QLineEdit>("txtPort").text());
  Get<QLineEdit>("txtPort").setText(QStringLiteral("12345"));
  window->close();
  EXPECT_EQ(QStringLiteral("500"), p.Key("JSPD"));
  EXPECT_EQ(QStringLiteral("16"), p.Key("SP_SPEC"));
  EXPECT_EQ(QStringLiteral("12345"), p.Key("SSTP_PORT"));
  EXPECT_EQ(QStringLiteral("0"), p.Key("SSTP_SET"));
  EXPECT_EQ(QStringLiteral("this line"), p.Key("Keep", "Mine"));
  EXPECT_EQ(QStringLiteral("RUREzavazLiteVer1.64"), p.Key("QRVVER", "QRVSYSTEM"));
  EXPECT_EQ(QString(), p.record().cdDrive) << "a setting that names no CD drive is dropped";
  EXPECT_EQ(QString(), p.Key("CD-ROM"));
}

// "確定" stores nothing by itself; closing the window then stores every change of the window
// in one replacement of the settings file, so a stop at any moment leaves the old settings or
// all the new ones.
TEST_F(OptionsTest, ConfirmAndCloseStoreEveryChangeInOneReplacement) {
  Get<QLineEdit>("txtPort").setText(QStringLiteral("12345"));
  Get<QCheckBox>("chk_SSTP").setChecked(true);  // its frame is off without the SSTP library
  Get<QSlider>("hs_speed").setValue(100);
  Get<QCheckBox>("ChkGRADE").click();
  EXPECT_FALSE(Get<QCheckBox>("chkNotify").isChecked()) << "off by default";
  Get<QCheckBox>("chkNotify").click();
  EXPECT_EQ(1, p.record().trackNotice) << "at once, for the next track";
  EXPECT_FALSE(Get<QCheckBox>("chkId3v1First").isChecked()) << "the fuller text by default";
  Get<QCheckBox>("chkId3v1First").click();
  EXPECT_EQ(1, p.record().id3v1First);
  EXPECT_EQ(MP3ID::TagOrder::Id3v1First, MP3ID::CurrentTagOrder()) << "at once";
  auto& gain = Get<QComboBox>("comReplayGain");
  EXPECT_EQ(QStringLiteral("使わない"), gain.currentText()) << "off by default";
  gain.setCurrentIndex(2);
  emit gain.activated(2);
  EXPECT_EQ(2, p.record().replayGain) << "album gain, for the next track";
  const QString skin = QStringLiteral("/skins/") + QString(300, u'ス') + ".qrk";
  Get<QLineEdit>("SKINFILE").setText(skin);
  Get<QLineEdit>("txtFontName").setText(QStringLiteral("IPAPGothic"));
  FileCommits commits(p.home.file(QStringLiteral("QRVPlay.ini")));
  ASSERT_TRUE(commits.Watching());
  Press("comCSET");
  EXPECT_EQ(0, commits.Take()) << "確定 stores nothing";
  window->close();
  EXPECT_EQ(1, commits.Take());
  EXPECT_EQ(QStringLiteral("12345"), p.Key("SSTP_PORT"));
  EXPECT_EQ(QStringLiteral("1"), p.Key("SSTP_SET"));
  EXPECT_EQ(QStringLiteral("100"), p.Key("SP_SPEC"));
  EXPECT_EQ(QStringLiteral("1"), p.Key("MOJIGR"));
  EXPECT_EQ(QStringLiteral("1"), p.Key("NOTIFY"));
  EXPECT_EQ(QStringLiteral("1"), p.Key("ID3V1FIRST"));
  EXPECT_EQ(QStringLiteral("2"), p.Key("REPLAYGAIN"));
  EXPECT_EQ(QStringLiteral("500"), p.Key("JSPD"));
  EXPECT_EQ(QStringLiteral("IPAPGothic"), p.Key("NAME", "Font"));
  EXPECT_EQ(skin, p.Key("File", "Skin"));
  EXPECT_EQ(QStringLiteral("RUREzavazLiteVer1.64"), p.Key("QRVVER", "QRVSYSTEM"));
  EXPECT_EQ(QStringLiteral("this line"), p.Key("Keep", "Mine"));
  window->show();
  EXPECT_TRUE(Get<QCheckBox>("chkNotify").isChecked());
  EXPECT_TRUE(Get<QCheckBox>("chkId3v1First").isChecked());
  EXPECT_EQ(QStringLiteral("アルバム"), Get<QComboBox>("comReplayGain").currentText());
  MP3ID::TagOrderSet(MP3ID::TagOrder::Fuller);
}

// The tag text option is stored with the window's other settings, and ID3 tags are read as code
// page 932 from then on; switched off again, they are read by what they hold.
TEST_F(OptionsTest, TheTagTextOptionDecidesHowId3TextIsRead) {
  const QByteArray latin1(
      "Ren\xE9"
      "e");
  EXPECT_FALSE(Get<QCheckBox>("chkId3Cp932").isChecked()) << "off by default";
  Get<QCheckBox>("chkId3Cp932").click();
  window->close();
  EXPECT_EQ(QStringLiteral("1"), p.Key("ID3CP932"));
  EXPECT_EQ(qrv::text::FromCp932(latin1), qrv::id3::DecodeId3Latin1(latin1));
  window->show();
  ASSERT_TRUE(Get<QCheckBox>("chkId3Cp932").isChecked());
  Get<QCheckBox>("chkId3Cp932").click();
  window->close();
  EXPECT_EQ(QStringLiteral("0"), p.Key("ID3CP932"));
  EXPECT_EQ(QStringLiteral("Renée"), qrv::id3::DecodeId3Latin1(latin1));
}

// A settings file with one value out of range early: the window shows the later settings as
// stored, and closing it stores them again with only that key set back.
TEST(OptionsBadValueTest, LaterSettingsShowAndAreStoredAgain) {
  RealPlayer p{
      QStringLiteral("[QRVMAIN]\r\nMIDIRUP=40000\r\nJSPD=100\r\nSP_SPEC=50\r\n"
                     "SSTP_PORT=9801\r\n[Font]\r\nName=IPAPGothic\r\n"
                     "[Color]\r\nLCOLOR=255\r\n[Skin]\r\nFile=/skins/a.qrk\r\n")};
  ASSERT_EQ(1, p.messages.texts.size());
  EXPECT_TRUE(p.messages.texts[0].endsWith(QStringLiteral("[QRVMAIN] MIDIRUP")));
  player::PlayerContext& c = *p.context;
  player::CDilogOS dialogs{p.dialogs};
  player::option13 window(
      player::OptionLinks{c.settings, c.skin, c.panel, c.playback, *c.mainWindow,
                          c.startup.programFolder, c.startup.wmpVersionText, [] { return 0; },
                          [] { return QString(); }, [] { return QString(); }},
      dialogs);
  window.show();
  const auto get = [&](const char* name) {
    return window.findChild<QWidget*>(QString::fromLatin1(name));
  };
  EXPECT_EQ(QStringLiteral("/skins/a.qrk"), static_cast<QLineEdit*>(get("SKINFILE"))->text());
  EXPECT_EQ(QStringLiteral("IPAPGothic"), static_cast<QLineEdit*>(get("txtFontName"))->text());
  EXPECT_EQ(QStringLiteral("20.00/s"), static_cast<QLabel*>(get("lbl_speed"))->text());
  EXPECT_EQ(QStringLiteral("9801"), static_cast<QLineEdit*>(get("txtPort"))->text());
  EXPECT_EQ(QStringLiteral("高高速"), static_cast<QComboBox*>(get("comL"))->currentText());
  window.close();
  EXPECT_EQ(QStringLiteral("0"), p.Key("MIDIRUP"));
  EXPECT_EQ(QStringLiteral("1"), p.Key("MP3LIMIT")) << "a default of 1 is kept as 1";
  EXPECT_EQ(QStringLiteral("100"), p.Key("JSPD"));
  EXPECT_EQ(QStringLiteral("50"), p.Key("SP_SPEC"));
  EXPECT_EQ(QStringLiteral("255"), p.Key("LCOLOR", "Color"));
  EXPECT_EQ(QStringLiteral("IPAPGothic"), p.Key("NAME", "Font"));
  EXPECT_EQ(QStringLiteral("/skins/a.qrk"), p.Key("File", "Skin"));
}

TEST(OptionsClosedTest, AWindowNeverOpenedWritesNothingWhenThePlayerCloses) {
  RealPlayer p{QStringLiteral("[QRVMAIN]\r\nSSTP_PORT=12000\r\n[Skin]\r\nFile=/skins/a.qrk\r\n")};
  p.Stop();
  EXPECT_EQ(QStringLiteral("/skins/a.qrk"), p.Key("File", "Skin"));
  EXPECT_EQ(QStringLiteral("12000"), p.Key("SSTP_PORT"));
}

TEST_F(OptionsTest, TheMenuItemShowsThePlayersWindow) {
  p.Click("mmu_ColorEdit");
  ASSERT_NE(nullptr, p.context->optionsWindow);
  EXPECT_TRUE(p.context->optionsWindow->isVisible());
  p.context->optionsWindow->close();
}

TEST_F(OptionsTest, ConfirmTakesSwatchesAndAnEmptyFontNameBecomesTheDefault) {
  Get<QLineEdit>("txtFontName").clear();
  Press("com_set1");  // information row to red 180, green 180, blue 255
  Press("comCSET");
  EXPECT_EQ(QStringLiteral("ＭＳ Ｐゴシック"), p.record().fontName);
  EXPECT_EQ(forms::Rgb(180, 180, 255), p.record().textColor);
  EXPECT_EQ(display::GradientTable(255, 65280), p.context->panel.analyzerTable);
}

TEST_F(OptionsTest, ConfirmAfterTheAnalyzerRainbowReturnsOnlyThatRowToItsColours) {
  display::ANIMESYON& panel = p.context->panel;
  const display::ColorTable info = panel.infoTable;
  Press("cmdHSL0");
  EXPECT_EQ(1, p.record().rainbowAnalyzer);
  EXPECT_EQ(display::RainbowTable(), panel.analyzerTable);
  Press("comCSET");
  EXPECT_EQ(display::GradientTable(255, 65280), panel.analyzerTable);
  EXPECT_EQ(info, panel.infoTable) << "the rainbow flag of the other row keeps it";
}

// The analyzer rainbow stored at opening: the swatches still show the stored analyzer colours,
// so "確定" keeps them (and returns the analyzer to their gradient, as the "H" hint warns).
class OptionsRainbowTest : public OptionsTest {
 protected:
  OptionsRainbowTest()
      : OptionsTest(QStringLiteral("[QRVMAIN]\r\nMP3KASI=0\r\n[Color]\r\nHAL1=1\r\n"
                                   "JCOLOR=255\r\nKCOLOR=65280\r\n")) {}
};

TEST_F(OptionsRainbowTest, ConfirmKeepsTheAnalyzerColours) {
  EXPECT_EQ(display::RainbowTable(), p.context->panel.analyzerTable);
  EXPECT_TRUE(Get<QPushButton>("Pparet1_0").styleSheet().contains(QStringLiteral("#ff0000")))
      << Get<QPushButton>("Pparet1_0").styleSheet().toStdString();
  EXPECT_TRUE(Get<QPushButton>("Pparet1_1").styleSheet().contains(QStringLiteral("#00ff00")));
  Press("comCSET");
  EXPECT_EQ(255, p.record().analyzerColorStart);
  EXPECT_EQ(65280, p.record().analyzerColorEnd);
  EXPECT_EQ(display::GradientTable(255, 65280), p.context->panel.analyzerTable);
  window->close();
  EXPECT_EQ(QStringLiteral("255"), p.Key("JCOLOR", "Color"));
  EXPECT_EQ(QStringLiteral("65280"), p.Key("KCOLOR", "Color"));
}

TEST_F(OptionsTest, CancelInEveryPickerChangesNothing) {
  const player::SettingsRecord before = p.record();
  const QString styleBefore = Get<QPushButton>("Pparet1_0").styleSheet();
  Press("Pparet1_0");  // colour dialog cancelled
  Press("Pparet2_1");
  Get<QLineEdit>("txtFontName").setText(QStringLiteral("Some Font"));
  Press("comFontset");  // font dialog cancelled
  Get<QLineEdit>("SKINFILE").setText(QStringLiteral("/skins/a.qrk"));
  Press("Skin_open");  // file dialog cancelled (empty answer)
  Press("CueOpen");
  EXPECT_EQ(styleBefore, Get<QPushButton>("Pparet1_0").styleSheet());
  EXPECT_EQ(QStringLiteral("Some Font"), Get<QLineEdit>("txtFontName").text());
  EXPECT_EQ(QStringLiteral("/skins/a.qrk"), Get<QLineEdit>("SKINFILE").text());
  EXPECT_EQ(-1, Get<QComboBox>("CB").currentIndex());
  Press("comCSET");
  EXPECT_EQ(before.analyzerColorStart, p.record().analyzerColorStart);
  EXPECT_EQ(before.infoColorEnd, p.record().infoColorEnd);
  ASSERT_EQ(2U, p.dialogs.requests.size());
  EXPECT_EQ(QStringLiteral("*.qrk"), p.dialogs.requests[0].filters.value(0).pattern);
}

// The CUE button takes a sheet of WAVE files, and refuses one whose file is not there.
TEST_F(OptionsTest, TheCueButtonTakesAWaveImageAndRefusesABrokenOne) {
  p.home.write(QStringLiteral("Track 1.wav"), "RIFF");
  const QByteArray track = "TRACK 01 AUDIO\nINDEX 01 00:00:00\n";
  const QString wave =
      p.home.write(QStringLiteral("wave.cue"), "FILE \"track 1.wav\" WAVE\n" + track);
  const QString broken =
      p.home.write(QStringLiteral("gone.cue"), "FILE \"gone.wav\" WAVE\n" + track);
  p.dialogs.answer = broken;
  Press("CueOpen");
  EXPECT_EQ(QStringList{QStringLiteral("CDイメージとして開けませんでした。")}, p.messages.texts);
  EXPECT_EQ(-1, Get<QComboBox>("CB").currentIndex());
  p.dialogs.answer = wave;
  Press("CueOpen");
  EXPECT_EQ(wave, Get<QComboBox>("CB").currentText());
  EXPECT_EQ(1, p.messages.texts.size());
}

TEST_F(OptionsTest, PickersRememberTheirLastChoice) {
  colorAnswer = QColor(10, 20, 30);
  Press("Pparet2_0");  // gradient off: both information swatches take the colour
  Press("comCSET");
  EXPECT_EQ(forms::Rgb(10, 20, 30), p.record().textColor);
  EXPECT_EQ(forms::Rgb(10, 20, 30), p.record().infoColorEnd);
  QColor started;
  player::CDilogOS again{p.dialogs, [&](QWidget*, const QColor& initial) {
                           started = initial;
                           return std::optional<QColor>();
                         }};
  EXPECT_EQ(-1, again.ColorPick(nullptr));
  EXPECT_EQ(QColor(Qt::black), started) << "a new picker starts at black";
  fontAnswer = QFont(QStringLiteral("Chosen"), 14, QFont::Bold);
  QString name = QStringLiteral("Before");
  bool bold = false;
  EXPECT_EQ(QStringLiteral("Chosen"), dialogs.FontPick(nullptr, name, bold));
  EXPECT_TRUE(bold);
}

// The window as the user sees it, against its reference picture (support/ScreenCompare.h). The
// texts that depend on the machine are fixed first.
TEST_F(OptionsTest, LooksLikeItsReference) {
  Get<QLabel>("sOS").setText(QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
  Get<QLabel>("mmpo").setText(QStringLiteral("インストールされていません"));
  Get<QComboBox>("CB").clear();
  Get<QComboBox>("CB").addItem(QStringLiteral("/dev/sr0"));
  window->layout()->activate();
  // font rendering may move a few pixels between machines; a missing frame moves thousands
  const QImage shot = test::ScreenRender(*window);
  test::CompareWithReference(shot, QStringLiteral("options"),
                             {0, shot.width() * shot.height() / 100 - 1});
}

// The desktop session's choices: shown as stored (a rounding out of range as the nearest), and
// stored with the window's other settings for the next start.
class OptionsDesktopTest : public OptionsTest {
 protected:
  OptionsDesktopTest()
      : OptionsTest(QStringLiteral("[Desktop]\r\nWayland=1\r\nScale=2\r\nDouble=0\r\n")) {}
};

TEST_F(OptionsDesktopTest, SessionChoicesShowAsStoredAndAreStoredOnClose) {
  EXPECT_TRUE(Get<QCheckBox>("chkWayland").isChecked());
  EXPECT_EQ(2, Get<QComboBox>("cbScale").currentIndex());
  EXPECT_FALSE(Get<QCheckBox>("chkDouble").isChecked());
  Get<QCheckBox>("chkWayland").setChecked(false);
  Get<QComboBox>("cbScale").setCurrentIndex(1);
  Get<QCheckBox>("chkDouble").setChecked(true);
  window->close();
  EXPECT_EQ(QStringLiteral("0"), p.Key("Wayland", "Desktop"));
  EXPECT_EQ(QStringLiteral("1"), p.Key("Scale", "Desktop"));
  EXPECT_EQ(QStringLiteral("1"), p.Key("Double", "Desktop"));
  for (const char* stored : {"7", "-1", "x"}) {
    QFile::remove(p.home.file(QStringLiteral("QRVPlay.ini")));
    p.home.write(QStringLiteral("QRVPlay.ini"), QByteArray("[Desktop]\r\nScale=") + stored);
    window->show();
    EXPECT_EQ(0, Get<QComboBox>("cbScale").currentIndex()) << stored;
    window->close();
  }
}

TEST(CornerPlaceTest, CornersOfAScreensAvailableArea) {
  const QSize window(292, 159);
  // a whole 1024 x 768 screen, and the right one of two screens with a 40-pixel bottom panel:
  // the area has left the panel out, so nothing more is taken off
  const QRect whole(0, 0, 1024, 768);
  const QRect paneled(1920, 0, 1280, 984);
  const struct {
    QRect screen;
    Corner corner;
    QPoint topLeft;
  } cases[] = {{whole, Corner::TopRight, {732, 0}},
               {whole, Corner::BottomRight, {732, 609}},
               {whole, Corner::TopLeft, {0, 0}},
               {whole, Corner::BottomLeft, {0, 609}},
               {paneled, Corner::BottomRight, {2908, 825}},
               {paneled, Corner::BottomLeft, {1920, 825}},
               {paneled, Corner::TopLeft, {1920, 0}}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.topLeft, player::CornerPlace(c.corner, c.screen, window))
        << static_cast<int>(c.corner);
    // the window lies whole inside the area
    EXPECT_TRUE(c.screen.contains(QRect(player::CornerPlace(c.corner, c.screen, window), window)));
  }
}

}  // namespace
}  // namespace qrv::test
