// The play-list window: its line forms, paging, right click, dragging and its picture.
#include <QCursor>

#include "WindowsFixture.h"
#include "player/windows/docked/sListPages.h"
#include "support/id3/Id3v1Bytes.h"

using namespace qrv::player;
using namespace qrv::player::sListPages;
using qrv::test::MouseSend;

namespace {

Source Files(std::int32_t count, std::int32_t current) {
  Source source;
  source.count = count;
  source.current = current;
  source.path = [](std::int32_t n) { return QStringLiteral("/m/t%1.wav").arg(n); };
  return source;
}

QStringList Numbers(const ListPager& pager) {
  QStringList numbers;
  for (const QString& line : pager.texts) numbers << QString::number(LineNumber(line).value_or(0));
  return numbers;
}

}  // namespace

TEST(ListLines, FormsOfTheLines) {
  const std::vector<std::int32_t> disc{60, 61, 62, 63, 64, 65, 245, 189};
  const struct {
    QString actual;
    QString expected;
  } cases[] = {
      {CdLine(7, disc), QStringLiteral("[7]  4:05")},
      {CdLine(8, disc), QStringLiteral("[8]  3:09")},
      {CdLine(9, disc), QStringLiteral("[9]  ")},
      // a disc image's sheet names the track; the number stays first for the right click
      {CdLine(8, disc, QStringLiteral("夜明け / 歌手")),
       QStringLiteral("[8]  3:09  夜明け / 歌手")},
      {CdLine(9, disc, QStringLiteral("夜明け")), QStringLiteral("[9]  ")},
      {PathLine(3, QStringLiteral("/m/a b.mp3")), QStringLiteral("[3] /m/a b.mp3")},
      {NameLine(3, QStringLiteral("/m/a b.mp3")), QStringLiteral("[3] a b.mp3")},
      // a missing file has no title: its name stands for it
      {TitleLine(12, QStringLiteral("/m/none.mp3")), QStringLiteral("[12] /m/none.mp3")},
      // ...unless its list file gave it one
      {TitleLine(12, QStringLiteral("/m/none.mp3"), QStringLiteral("曲名")),
       QStringLiteral("[12] 曲名")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.expected, c.actual);
  EXPECT_EQ(12, LineNumber(QStringLiteral("[12] x]y")));
  EXPECT_FALSE(LineNumber(QStringLiteral("x")));
  EXPECT_FALSE(LineNumber(QStringLiteral("[a] x")));
}

namespace {

// An MP3 file holding only an ID3v1 tag with the title "Song n".
QString Tagged(const qrv::test::TempHome& home, std::int32_t n) {
  const QByteArray title = QStringLiteral("Song %1").arg(n).toLatin1();
  return home.write(QStringLiteral("t%1.mp3").arg(n), qrv::test::id3v1::Record({.title = title}));
}

}  // namespace

// Each page shows its paths, then its titles, then the next page starts with the last entry
// of the one before; a short list comes back to its first entry after every title pass.
TEST(ListLines, PagesShowPathsThenTitlesAndMoveOn) {
  qrv::test::TempHome home;
  for (std::int32_t n = 1; n <= 12; ++n) Tagged(home, n);
  const struct {
    std::int32_t count;
    QStringList pages;  // entry numbers of each fill, paths and titles alternating
  } cases[] = {
      {3, {"1 2 3", "1 2 3", "1 2 3", "1 2 3"}},
      {12,
       {"1 2 3 4 5 6", "1 2 3 4 5 6", "6 7 8 9 10 11", "6 7 8 9 10 11", "11 12", "11 12",
        "1 2 3 4 5 6"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    ListPager pager;
    pager.linesPerPage = 5;
    Source source = Files(c.count, 2);
    source.path = [&home](std::int32_t n) { return home.file(QStringLiteral("t%1.mp3").arg(n)); };
    for (int i = 0; i < c.pages.size(); ++i) {
      pager.PageFill(source, 1, 2);
      EXPECT_EQ(c.pages[i], Numbers(pager).join(u' ')) << "fill " << i;
      const QString first = pager.texts.first();
      EXPECT_EQ(i % 2 == 0
                    ? PathLine(LineNumber(first).value_or(0), source.path(*LineNumber(first)))
                    : QStringLiteral("[%1] Song %1").arg(*LineNumber(first)),
                first)
          << "fill " << i;
    }
  }
  // the current entry's line has the first colour
  ListPager pager;
  pager.linesPerPage = 5;
  pager.PageFill(Files(3, 2), 1, 2);
  EXPECT_EQ((QList<std::int32_t>{2, 1, 2}), pager.colors);
}

TEST(ListLines, AudioCdPagesStayOnTrackLengths) {
  const std::vector<std::int32_t> disc{245, 189, 30};
  Source cd;
  cd.cd = true;
  cd.count = 3;
  cd.current = 2;
  cd.firstAudioTrack = 2;
  cd.trackTable = &disc;
  ListPager pager;
  pager.linesPerPage = 2;
  pager.paging = 2;
  pager.PageFill(cd, 1, 2);
  EXPECT_EQ((QStringList{"[1]  4:05", "[2]  3:09", "[3]  0:30"}), pager.texts);
  EXPECT_EQ((QList<std::int32_t>{2, 1, 2}), pager.colors);
  EXPECT_EQ(0, pager.paging);
  pager.PageFill(cd, 1, 2);  // page 3 to 5, then back to the first audio track
  EXPECT_EQ((QStringList{"[3]  0:30", "[4]  ", "[5]  "}), pager.texts);
  EXPECT_EQ(2, pager.pageStart);
  cd.caption = [](std::int32_t n) { return n == 2 ? QStringLiteral("Second") : QString(); };
  pager.pageStart = 1;
  pager.mode = kPageList;
  pager.PageFill(cd, 1, 2);
  EXPECT_EQ((QStringList{"[1]  4:05", "[2]  3:09  Second", "[3]  0:30"}), pager.texts);
  EXPECT_EQ(2, pager.EntryAt(15, 10, cd)) << "a titled line still plays its track";
}

TEST(ListLines, TheScrollingLineRunsThroughNamesThenTitles) {
  ListPager pager;
  pager.mode = kScrolling;
  const Source source = Files(12, 1);
  // an empty line has run through at once: it asks for a refill (titles of entries 1 to 11;
  // a WAVE file's title is its name)
  pager.ScrollStep(source, 0, 100);
  pager.ScrollRefill(source);
  EXPECT_EQ(11, pager.texts.size());
  EXPECT_TRUE(pager.ScrollText().startsWith(QStringLiteral("[1] /m/t1.wav [2] /m/t2.wav ")));
  EXPECT_EQ(98, pager.ScrollStep(source, 50, 100));
  while (!pager.refill) pager.ScrollStep(source, 50, 100);
  EXPECT_EQ(100, pager.scrollX);
  pager.ScrollRefill(source);  // nine entries on: the names of 10 to 12
  EXPECT_EQ((QStringList{"[10] t10.wav", "[11] t11.wav", "[12] t12.wav"}), pager.texts);
  while (!pager.refill) pager.ScrollStep(source, 50, 100);
  pager.ScrollRefill(source);
  EXPECT_EQ(QStringLiteral("[10] /m/t10.wav"), pager.texts.first());
}

class ListWindowTest : public qrv::test::WindowsTest {};

TEST_F(ListWindowTest, ShowsTheFirstPageInTheBuiltInLookAtOnce) {
  Entries(3);
  context.playback.entryNumber = 2;
  sList& window = List();
  window.show();
  EXPECT_TRUE(window.Loaded());
  EXPECT_EQ(QSize(288, 100), window.size());
  EXPECT_EQ(1, docked);
  EXPECT_EQ(QStringLiteral("再生リスト"), window.windowTitle());
  EXPECT_EQ(3, window.Pager().texts.size());
  EXPECT_EQ(qrv::forms::Rgb(128, 128, 255), window.Color1());
  EXPECT_EQ(qrv::forms::Rgb(0, 0, 255), window.Color2());
  // the current entry's line is drawn in its colour, the others in blue
  const QImage& area = window.Area().Image();
  const int h = window.LineHeight();
  EXPECT_GT(qrv::test::HueCount(area, QRect(0, 0, area.width(), h), qrv::test::Hue::Blue), 20);
  EXPECT_EQ(0, qrv::test::HueCount(area, QRect(0, 4 * h, area.width(), h), qrv::test::Hue::Blue));
}

TEST_F(ListWindowTest, RightClickPlaysTheEntryOfItsLine) {
  Entries(3);
  context.playback.playState = 1;  // entry 1 plays
  sList& window = List();
  window.show();
  const int h = window.LineHeight();
  for (const int line : {2, 0, 3, 5}) {  // lines 3 and 5 lie below the last entry
    MouseSend(&window.Area(), QEvent::MouseButtonPress, {20, line * h + h / 2}, Qt::RightButton,
              Qt::RightButton);
  }
  EXPECT_EQ((std::vector<std::int32_t>{3, 1}), played);
  // only the page list takes right clicks
  window.Pager().mode = kScrolling;
  MouseSend(&window.Area(), QEvent::MouseButtonPress, {20, 2}, Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(2U, played.size());
}

TEST_F(ListWindowTest, DraggingFollowsTheFixedSettingAndTheOffsetRule) {
  Entries(1);
  sList& window = List();
  window.show();
  const struct {
    const char* name;
    std::int16_t fixed;
    std::int16_t lyricsRule;
    bool onArea;
    bool moves;
  } cases[] = {
      {"surface", 0, 0, false, true},
      {"surface, fixed", 1, 0, false, false},
      {"list area", 0, 0, true, true},
      {"list area, fixed", 1, 0, true, false},
      {"list area, lyrics at offsets", 0, kDockOffsets, true, false},
      {"surface, lyrics at offsets", 0, kDockOffsets, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    context.settings.record.dockFollow = c.fixed;
    context.skin.dockLooks[kDockLyrics].dockRule = c.lyricsRule;
    window.move(100, 100);
    QWidget* target = c.onArea ? static_cast<QWidget*>(&window.Area()) : &window;
    const QPoint start = c.onArea ? QPoint(5, 5) : QPoint(4, 90);
    QCursor::setPos(target->mapToGlobal(start));
    MouseSend(target, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    MouseSend(target, QEvent::MouseMove, start + QPoint(30, 12), Qt::NoButton, Qt::LeftButton);
    MouseSend(target, QEvent::MouseButtonRelease, start + QPoint(30, 12), Qt::LeftButton,
              Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(c.moves ? QPoint(130, 112) : QPoint(100, 100), window.pos());
  }
}

TEST_F(ListWindowTest, ASkinPictureIsWidenedToAMultipleOfFourInItsKeyColour) {
  SkinLook(kDockPlayList, QSize(101, 40), QRect(4, 4, 90, 30), 0xFF, 0xFF0000);
  sList& window = List();
  window.show();
  const QImage& picture = window.Picture1().Image();
  ASSERT_EQ(QSize(104, 40), picture.size());
  EXPECT_EQ(QSize(104, 40), window.size());
  for (const int x : {101, 102, 103}) EXPECT_EQ(picture.pixel(0, 0), picture.pixel(x, 20)) << x;
  EXPECT_TRUE(window.mask().contains(QPoint(100, 20)));
  EXPECT_FALSE(window.mask().contains(QPoint(101, 20)));
  EXPECT_EQ(QRect(4, 4, 90, 30), window.Area().geometry());
}

TEST_F(ListWindowTest, ASkinWithoutAPictureGetsThePlainLook) {
  context.skin.dockLooks[kDockPlayList].pictureState = kDockPlainLook;
  main.resize(352, 132);
  sList& window = List();
  window.show();
  EXPECT_EQ(QSize(352, 117), window.size());
  EXPECT_EQ(window.rect(), window.Area().geometry());
}

TEST_F(ListWindowTest, TimersDrawOnlyWhenTheListChanged) {
  Entries(3);
  sList& window = List();
  window.show();
  window.Area().Image().fill(Qt::black);
  window.Timer1Tick();
  EXPECT_EQ(qRgb(0, 0, 0), window.Area().Image().pixel(1, 1) | 0xFF000000u);  // nothing changed
  context.playback.entryNumber = 2;  // another current entry: drawn at once
  window.Timer1Tick();
  EXPECT_NE(qRgb(0, 0, 0), window.Area().Image().pixel(1, 1) | 0xFF000000u);
}
