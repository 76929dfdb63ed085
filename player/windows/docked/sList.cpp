// The play-list window: its build, timers and mouse.
#include "player/windows/docked/sList.h"
#include "player/playlist/MediaKind.h"

#include <algorithm>

#include "platform/forms/ColorRef.h"
#include "platform/forms/PictureBox.h"
#include "player/display/STRVIEW.h"

namespace qrv::player {
namespace {

using sListPages::kPageList;
using sListPages::kResting;
using sListPages::kScrolling;

// Timer1 draws every 100 ms; Timer2 refills the page or the scroll text every 5 s.
constexpr int kTimer1Ms = 100;
constexpr int kTimer2Ms = 5000;
constexpr int kDesignFontPoints = 9;

}  // namespace

sList::sList(const WindowLinks& links, std::function<void(std::int32_t)> entryPlay)
    : DockedWindow(links, kDockPlayList, QStringLiteral("再生リスト"), "iVL"),
      entryPlay_(std::move(entryPlay)) {
  setObjectName(QStringLiteral("sList"));
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer2_.setObjectName(QStringLiteral("Timer2"));
  timer1_.setParent(this);
  timer2_.setParent(this);
  timer1_.setInterval(kTimer1Ms);
  timer2_.setInterval(kTimer2Ms);
  connect(&timer1_, &QTimer::timeout, this, &sList::Timer1Tick);
  connect(&timer2_, &QTimer::timeout, this, &sList::Timer2Tick);
  connect(&Area(), &forms::PictureBox::MouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
            if (button == Qt::RightButton) AreaRightClick(pos.y());
          });
  connect(&Area(), &forms::PictureBox::DblClick, this, [this] {
    // drawn_ is cleared so that the next Timer1 tick redraws whatever the double click changed.
    pager_.DoubleClick();
    drawn_.clear();
  });
}

std::int16_t sList::RisyonListEx() {
  const layout::AreaPlace& design = layout::kPlayListArea;
  return FaceBuild(QStringLiteral(":/qrv/playlist.png"), design);
}

void sList::Form_Load() {
  pager_ = {};
  pager_.mode = kPageList;
  lineHeight_ = kDesignLineHeight;
  const std::int16_t state = RisyonListEx();
  const DockLook& look = Look();
  // Only the built-in picture has fixed colours; the plain look takes the skin's colours like a
  // skin picture.
  if (state == kDockNoSkin) {
    color1_ = forms::Rgb(128, 128, 255);
    color2_ = forms::Rgb(0, 0, 255);
  } else {
    color1_ = look.textColor;
    color2_ = look.secondColor;
  }
  FontTake();
  if (state == kDockSkinPicture) {
    pager_.mode = static_cast<std::int16_t>(look.displayStyle);
    lineHeight_ = FontLineHeight();
  }
  // Lines per page are computed after lineHeight_ is final.
  pager_.linesPerPage = Area().height() / lineHeight_;
  drawn_.clear();
  timer1_.start();
  timer2_.start();
  PlaceAndRaise();
  // the first page shows at once rather than after the first five seconds (a resting list
  // becomes a page list on the first tick)
  Timer1Tick();
  // Timer2Tick fills the page list that the first tick set, so the second Timer1Tick draws it.
  Timer2Tick();
  Timer1Tick();
}

void sList::TimersStop() {
  timer1_.stop();
  timer2_.stop();
}

void sList::FontTake() {
  AreaFontSet(PictureState() == kDockSkinPicture ? Look().fontSize : kDesignFontPoints);
}

sListPages::Source sList::SourceNow() const {
  const PlaybackGlobals& g = links_.playback;
  sListPages::Source source;
  // A CD track lists the CD table and its captions; anything else lists play list 1.
  source.cd = links_.CurrentKind() == playlist::kKindCdda;
  if (source.cd) {
    source.count = static_cast<std::int32_t>(g.cdTrackTable.size());
    source.current = g.currentCdTrack;
    source.firstAudioTrack = g.firstAudioTrack;
    source.trackTable = &g.cdTrackTable;
    source.caption = [&g](std::int32_t n) { return g.CdCaption(n); };
    return source;
  }
  source.count = links_.fileList.FileCount();
  // The current entry is the entry number, at least 1, only in play mode 1, and otherwise 0.
  source.current = g.playMode == 1 ? std::max(g.entryNumber, 1) : 0;
  // The lambdas capture this and the links, which outlive the window.
  source.path = [this](std::int32_t n) { return links_.fileList.FileGet(1, n); };
  source.listedTitle = [this](std::int32_t n) { return links_.fileList.ListedTitle(1, n); };
  return source;
}

void sList::subtext() {
  forms::PictureBox& area = Area();
  const int lines = area.height() / lineHeight_;
  // Lines beyond the area's height are not drawn, and a text without a colour gets color2_.
  for (int i = 0; i < lines && i < pager_.texts.size(); ++i) {
    QString text = pager_.texts[i];
    const std::int32_t color = i < pager_.colors.size() ? pager_.colors[i] : color2_;
    STRVIEW::StrDraw(area, text, color, {0, i * lineHeight_, area.width(), area.height()});
  }
}

void sList::Timer1Tick() {
  FontTake();
  // A resting list becomes a page list on the next tick.
  if (pager_.mode == kResting) pager_.mode = kPageList;
  forms::PictureBox& area = Area();
  if (pager_.mode == kPageList) {
    // The colours are renewed on every tick, and the area is redrawn only when a text or colour
    // changes.
    pager_.Recolor(SourceNow(), color1_, color2_);
    QString frame = QStringLiteral("page");
    for (int i = 0; i < pager_.texts.size(); ++i)
      frame += u'\n' + pager_.texts[i] + u'\t' +
               QString::number(i < pager_.colors.size() ? pager_.colors[i] : 0);
    if (frame == drawn_) return;
    drawn_ = frame;
    AreaBackground();
    subtext();
    area.Refresh();
  } else if (pager_.mode == kScrolling) {
    QString text = pager_.ScrollText();
    const int width = area.TextWidth(text);
    // The offset comes from the text's width against the area's width, so the frame changes as the
    // text moves.
    const int x = pager_.ScrollStep(SourceNow(), width, area.width());
    const QString frame =
        text.isEmpty() ? QStringLiteral("scroll") : QStringLiteral("scroll %1\n").arg(x) + text;
    if (frame == drawn_) return;
    drawn_ = frame;
    AreaBackground();
    STRVIEW::StrDraw(area, text, color1_, {x, 0, area.width(), lineHeight_});
    area.Refresh();
  }
}

void sList::Timer2Tick() {
  const sListPages::Source source = SourceNow();
  // Only the mode in use is refilled.
  if (pager_.mode == kPageList) pager_.PageFill(source, color1_, color2_);
  if (pager_.mode == kScrolling) pager_.ScrollRefill(source);
}

void sList::AreaRightClick(int y) {
  // The row under y is looked up in the current source, and nothing plays when there is no entry
  // or no callback.
  const auto n = pager_.EntryAt(y, lineHeight_, SourceNow());
  if (n && entryPlay_) entryPlay_(*n);
}

}  // namespace qrv::player
