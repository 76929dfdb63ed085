// `QRVCL128`: the audio CD operations: track table, start, pause, track skip and position.
#include <algorithm>

#include "platform/mci/CueSheet.h"
#include "player/display/Face.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/engines/QRVCL128.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::player {
namespace {

constexpr std::int32_t kMaxTracks = 99;  // a disc holds at most 99 tracks

// The TITLE and PERFORMER of each track when the drive is a disc image's CUE sheet (a track
// without a performer takes the disc's); empty for a drive.
std::vector<CdTrackText> CdTexts(const QString& drive) {
  std::vector<CdTrackText> texts;
  if (!mci::IsCueSheetName(drive)) return texts;
  const std::optional<mci::CueSheet> sheet = mci::ReadCueSheet(drive);
  if (!sheet) return texts;
  for (const mci::CueTrack& track : sheet->tracks)
    texts.push_back({track.title, track.performer.isEmpty() ? sheet->performer : track.performer});
  return texts;
}

}  // namespace

void QRVCL128::CdReload() {
  mci_.CdClose();
  mci_.CdOpen(links_.settings.cdDrive);
  CdTrackTable();
}

// The table ends at the first track whose length reads as 0; the first audio track then stays
// as it was.
void QRVCL128::CdTrackTable() {
  PlaybackGlobals& playback = links_.playback;
  const std::int32_t count = std::clamp(mci_.CdTrackCount(), 0, kMaxTracks);
  playback.cdTrackTable.assign(static_cast<size_t>(count), 0);
  playback.cdTrackTexts = CdTexts(links_.settings.cdDrive);
  for (std::int32_t track = 1; track <= count; ++track) {
    const std::int32_t length = mci_.CdTrackLength(track).seconds;
    playback.cdTrackTable[static_cast<size_t>(track - 1)] = length;
    if (length == 0) return;
  }
  playback.firstAudioTrack = mci_.CdTrackIsAudio(1) ? 1 : 2;
}

// A CD opened by its first command (the "/cd" start) has not had its table read.
void QRVCL128::CdTableKnown() {
  if (links_.playback.cdTrackTable.empty()) CdTrackTable();
}

std::int32_t QRVCL128::CdLastAudioTrack() {
  std::int32_t track = std::clamp(mci_.CdTrackCount(), 0, kMaxTracks);
  while (track > links_.playback.firstAudioTrack && !mci_.CdTrackIsAudio(track)) --track;
  return track;
}

std::int32_t QRVCL128::CdStart(QString& minutes, QString& seconds) {
  PlaybackGlobals& playback = links_.playback;
  mci_.CdStop();
  CdTableKnown();
  const std::int32_t last = CdLastAudioTrack();
  if (playback.firstAudioTrack > 0 && last >= playback.firstAudioTrack) {
    playback.currentCdTrack = static_cast<std::int16_t>(
        std::clamp<std::int32_t>(playback.currentCdTrack, playback.firstAudioTrack, last));
  }
  mci_.CdPlayTrack(playback.currentCdTrack);
  CdCaptionShow(playback.currentCdTrack);
  return LengthTake(mci_.CdCurrentLength(), minutes, seconds);
}

// A disc image whose sheet names its tracks shows the track's title as the second information
// line, where an MP3 shows its tag's title.
void QRVCL128::CdCaptionShow(std::int32_t track) {
  if (!links_.playback.cdTrackTexts.empty())
    links_.face.InfoLineSet(2, links_.playback.CdCaption(track));
}

// A CD drive has no paused mode: a paused CD reads "stopped" while the play state is 3.
void QRVCL128::CdPauseToggle() {
  const QString mode = mci_.CdMode();
  links_.PauseToggle(
      mode == QLatin1String("playing"),
      mode == QLatin1String("stopped") && links_.playback.playState == 3, [&] { mci_.CdPause(); },
      [&] { mci_.CdResume(); });
}

bool QRVCL128::CdTrackSkip(std::int16_t direction) {
  PlaybackGlobals& playback = links_.playback;
  CdTableKnown();
  const std::int32_t track = playback.currentCdTrack;
  if (direction == 1 && track >= CdLastAudioTrack()) return false;
  if (direction == 2 && track <= std::max<std::int32_t>(playback.firstAudioTrack, 1)) return false;
  if (direction != 1 && direction != 2) return false;
  const std::int32_t next = direction == 1 ? track + 1 : track - 1;
  const bool playing = mci_.CdMode() == QLatin1String("playing");
  if (playing) {
    mci_.CdPlayTrack(next);
    CdCaptionShow(next);
    playback.trackLength = mci_.CdCurrentLength().seconds;
  }
  playback.currentCdTrack = static_cast<std::int16_t>(next);
  const QString number = display::ANIMESYON::CounterText(next);
  if (links_.settings.gradientText == 1) {
    links_.face.RevealDraw(Control::PTRC1, number, 255);
  } else {
    links_.face.TrackNoDraw(number, display::ANIMESYON::CounterText(mci_.CdTrackCount()));
  }
  // A stopped drive still stands in the old track: the new track's length is asked by number.
  const TrackTime length = playing ? mci_.CdCurrentLength() : mci_.CdTrackLength(next);
  playback.seekBarScale = SeekBarScaleOf(links_.face, length.seconds);
  playback.totalMinutesText = length.minutes;
  playback.totalSecondsText = length.secondsInMinute;
  return true;
}

std::int32_t QRVCL128::CdPosGet(QString& minutes, QString& seconds) {
  return PositionTake(mci_.CdPosition(), minutes, seconds);
}

}  // namespace qrv::player
