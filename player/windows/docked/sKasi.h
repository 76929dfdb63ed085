// `sKasi`: the lyrics window. Once a second it shows the current track's lyric lines around the
// play position, the current line in the first colour, or the file's header lines during the
// first two seconds of a track.
#pragma once

#include <QTimer>
#include <functional>

#include "player/lyrics/mediakm.h"
#include "player/windows/docked/DockedWindow.h"

namespace qrv::player {

class sKasi final : public DockedWindow {
  Q_OBJECT

 public:
  // The MP3 library's lyric lines for the track that plays: the library's result (low 16 bits
  // zero: no lines).
  using Mp3Lyrics = std::function<std::int32_t(mediakm::LyricsLines&)>;

  // `lyrics`: the shared reader, for every kind but MP3.
  sKasi(const WindowLinks& links, const mediakm::LyricsText& lyrics, Mp3Lyrics mp3Lyrics);

  // Loads the window picture, sizes the window and the text area and shapes the window.
  std::int16_t RisyonKasiEx();
  // The one-line style's caption for `lines`, drawn at the top of the text area.
  QString LineTest(const mediakm::LyricsLines& lines) const;

  // `Timer1` (1 s): the lines for the play position, drawn when they changed.
  void Timer1Tick();

  // The texts the text area shows now, top to bottom.
  const QStringList& ShownLines() const { return shown_; }

 protected:
  void Form_Load() override;
  void TimersStop() override;

 private:
  // One text to draw at a line's top.
  struct Item {
    QString text;
    std::int32_t color;
    int top;
  };
  std::vector<Item> ItemsNow();
  std::vector<Item> StillPage(std::vector<Item> items) const;
  void FontTake();

  const mediakm::LyricsText& lyrics_;
  Mp3Lyrics mp3Lyrics_;
  QTimer timer1_;
  std::int16_t oneLine_ = 0;  // 1: the one-line style
  QStringList header_;        // header lines of the last lyrics file
  QString lastFile_;          // the lyrics file whose header was read last
  bool headerDone_ = false;   // the header of the last file has had its two seconds
  QString drawn_;             // what the text area shows, to draw only on a change
  QStringList shown_;         // its texts
};

}  // namespace qrv::player
