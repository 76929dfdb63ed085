// Playback globals that start-up and the main window already set; playback control owns them.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qrv::player {

// The TITLE and PERFORMER a CUE sheet gives a CD track.
struct CdTrackText {
  QString title;
  QString performer;
  // "title / performer", or the title alone; empty without a title.
  QString Caption() const {
    if (title.isEmpty() || performer.isEmpty()) return title;
    return title + QStringLiteral(" / ") + performer;
  }
};

struct PlaybackGlobals {
  std::int16_t playMode = 0;         // 0 single file, 1 play list, 2 audio CD
  std::int32_t entryNumber = 0;      // 1-based entry that plays or will play; 0 is read as 1
  float sectionStart = 0.0F;         // section repeat: the start mark in seconds
  float sectionEnd = 0.0F;           // section repeat: the end mark in seconds
  std::int16_t mp3Playing = 0;       // 1 from an MP3 start until its end or a stop
  std::int32_t frameCounter = 0;     // analyzer frames drawn since the last status tick
  std::int16_t playState = 0;        // 1 playing, 2 stopped, 3 paused, 4 playing with repeat
  std::int16_t analyzerRunFlag = 0;  // 0 lets the high-speed analyzer loop run, -1 ends it
  double seekBarScale = 0.0;         // pixels of the seek bar `Pic` per second of the track
  std::int16_t sectionState = 0;     // section repeat: 0 none, 1 start mark set, 2 both marks set
  std::int32_t trackLength = 0;      // length of the current track in whole seconds; 0 none open
  std::int32_t trackPosition = 0;    // position of the current track in whole seconds
  QString totalMinutesText;          // minutes of the track length for the time display
  QString totalSecondsText;          // seconds of the track length for the time display
  std::int16_t currentCdTrack = 0;   // CD track being played or selected
  std::int16_t firstAudioTrack = 0;  // 1 when the CD starts with an audio track, else 2
  std::vector<std::int32_t> cdTrackTable;  // length in seconds of CD track i at index i - 1
  std::vector<CdTrackText> cdTrackTexts;   // texts of CD track i at index i - 1 (disc images)
  std::int16_t lyricsAvailable = 0;        // 1 while lyrics belong to the current track
  std::int16_t lyricsFromTags = 0;         // 1 when those lyrics come from the track's tags

  // The texts of CD track `track`; empty when the disc gives none.
  CdTrackText CdText(std::int32_t track) const {
    if (track < 1 || static_cast<std::size_t>(track) > cdTrackTexts.size()) return {};
    return cdTrackTexts[static_cast<std::size_t>(track - 1)];
  }
  QString CdCaption(std::int32_t track) const { return CdText(track).Caption(); }
  // The first audio track of the CD; until its track table has been read it is unknown: track 1.
  std::int16_t FirstAudioTrack() const {
    return firstAudioTrack > 0 ? firstAudioTrack : std::int16_t{1};
  }
};

}  // namespace qrv::player
