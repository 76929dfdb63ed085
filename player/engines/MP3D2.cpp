// `MP3D2`: the MP3 engine over the decoder library.
#include "player/engines/MP3D2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "platform/forms/MessageBox.h"
#include "platform/loader/LibraryFiles.h"
#include "platform/system/ProgramFolder.h"
#include "platform/text/NulTrim.h"
#include "player/Messages.h"
#include "player/display/Face.h"
#include "player/display/STRVIEW.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/engines/QrvdLibrary.h"
#include "player/lyrics/mediakm.h"
#include "player/mediainfo/MP3ID.h"
#include "player/mediainfo/TrackTags.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::player {
namespace {

// Upper frequency sent as the third field of every decode option that Mp3DecodeOptionSet builds.
constexpr std::int32_t kFrequencyLimit = 24000;
constexpr std::int32_t kPieceTenMs = 5;  // fast forward is heard in pieces of 50 ms

}  // namespace

MP3D2::MP3D2(Vbmp3Routines& library, EngineLinks links)
    : library_(library), links_(std::move(links)) {}

// The library's init routine runs only after Load succeeds; on a failed load the message is shown,
// init is skipped and the caller gets false.
bool MP3D2::Mp3Init(Vbmp3Library& library, const QString& folder) {
  if (!library.Load(folder)) {
    forms::MsgBox(Messages::Mp3Err());
    return false;
  }
  library.vbmp3_init();
  return true;
}

void MP3D2::Mp3Free(Vbmp3Routines& library) { library.vbmp3_free(); }

// The option is rebuilt from the settings on each call, so a changed rate or channel setting takes
// effect at the next Mp3Open; a zero return from the library counts as a refusal.
void MP3D2::Mp3DecodeOptionSet() {
  const Vbmp3DecodeOption option{links_.settings.mp3Rate, links_.settings.mp3Channel,
                                 kFrequencyLimit};
  if (library_.vbmp3_setDecodeOption(option) == 0) forms::MsgBox(Messages::DecodeOptionRefused());
}

std::int32_t MP3D2::Mp3Open(const QString& file, QString& minutes, QString& seconds) {
  // Options go out before the open, so each file opens with the settings as they stand now.
  Mp3DecodeOptionSet();
  Vbmp3InfoRecord info{};
  library_.vbmp3_open(QFile::encodeName(file).constData(), info);
  // A negative total is clamped to 0, and `info` starts zeroed, so a failed open yields length 0
  // and the damaged-file message; the minute and second texts are written even then.
  const TrackTime length = TimeSplit(links_.helper, std::max(info.totalSeconds, 0));
  minutes = length.minutes;
  seconds = length.secondsInMinute;
  if (length.seconds == 0) {
    forms::MsgBox(Messages::FileDamaged());
    return 0;
  }
  // The seek-bar scale changes only for a file with a length.
  links_.playback.seekBarScale = SeekBarScaleOf(links_.face, length.seconds);
  return length.seconds;
}

void MP3D2::Mp3Play(const QString& file) {
  library_.vbmp3_play();
  MP3ID::Id3v1Tag tag;
  const QString title = MP3ID::TrackTitle(file);
  // A file counts as tagged when the ID3v1 read gives 1 or when TrackTitle finds a title, so a
  // title from elsewhere also selects the tagged notification.
  const bool tagged = MP3ID::TagRead(file, tag) == 1 || !title.isEmpty();
  const QString name = STRVIEW::FileNameGet(file);
  if (links_.notify) {
    if (tagged) {
      links_.notify(QStringLiteral("_MP_1"), name, title);
    } else {
      links_.notify(QStringLiteral("_MP_2"), name, QString());
    }
  }
  Face& face = links_.face;
  face.InfoLineSet(1, QStringLiteral("[") + file + QStringLiteral("]"));
  for (int line = 2; line <= 4; ++line) face.InfoLineSet(line, QString());
  if (!title.isEmpty()) face.InfoLineSet(2, title);
}

void MP3D2::Mp3Stop() { library_.vbmp3_stop(); }

void MP3D2::Mp3Close() { library_.vbmp3_close(); }

void MP3D2::Mp3PauseToggle() {
  std::int32_t position = 0;
  const std::int32_t state = library_.vbmp3_getState(position);
  links_.PauseToggle(
      state == 1, state == 2, [&] { library_.vbmp3_pause(); }, [&] { library_.vbmp3_restart(); });
}

void MP3D2::Mp3Step(std::int16_t how, std::int32_t seconds) {
  std::int32_t position = 0;
  library_.vbmp3_getState(position);
  // Widened to 64 bits so the sums cannot overflow. Example: position 100, step 10, length 105
  // gives 110, not before the end, so no seek; position 5, step 5 gives 0, which is not above 0,
  // so no seek.
  const qint64 p = position;
  const qint64 s = seconds;
  if (how == 1 && p + s < links_.playback.trackLength) library_.vbmp3_seek(position + seconds);
  if (how == 2 && p - s > 0) library_.vbmp3_seek(position - seconds);
  if (how == 3) library_.vbmp3_seek(seconds);
}

// Besides returning the position, this stores it as the shared track position.
std::int32_t MP3D2::Mp3PosGet(QString& minutes, QString& seconds) {
  std::int32_t position = 0;
  library_.vbmp3_getState(position);
  const TrackTime at = TimeSplit(links_.helper, position);
  minutes = at.minutes;
  seconds = at.secondsInMinute;
  links_.playback.trackPosition = at.seconds;
  return at.seconds;
}

void MP3D2::Mp3LyricsSet(const QString& file) {
  const QString name = mediakm::LyricsFileOf(file);
  const std::int32_t result = library_.vbmp3_setLyricsFile(QFile::encodeName(name).constData());
  // Only the low 16 bits decide; a result of 0x10000 counts as no lyrics.
  if ((result & 0xFFFF) == 0) {
    links_.playback.lyricsAvailable = 0;
    return;
  }
  links_.playback.lyricsAvailable = 1;
  if (links_.settings.lyricsAuto == 1) links_.face.LyricsWindowShow();
}

std::int32_t MP3D2::Mp3LyricsGet(Vbmp3Routines& library, mediakm::LyricsLines& lines) {
  Vbmp3LyricsRecord record{};
  const std::int32_t result = library.vbmp3_getLyrics(record);
  mediakm::LyricsRecord bytes{};
  // The library's record is copied byte for byte into mediakm's byte record; the assertion stops
  // the build if their sizes ever differ.
  static_assert(sizeof record == sizeof bytes, "the library's record has the 8-bit layout");
  std::memcpy(bytes.data(), &record, sizeof record);
  lines = lyrics::LyricsRecordUnpack(bytes);
  return result;
}

void MP3D2::Mp3StepPitchSet(std::int16_t n) { library_.vbmp3_setStepPitch(n, kPieceTenMs); }

QString MP3D2::Mp3VersionText(Vbmp3Routines& library) {
  // The version is asked for only when the library file exists in the library folder; a version of
  // 164 gives "1.64".
  if (!QFileInfo(sys::LibraryFolder() + QLatin1String(loader::kMp3LibraryFile)).isFile()) return {};
  return QString::number(library.vbmp3_getVersion() / 100.0);
}

QString MP3D2::HelperVersionText() const {
  // A missing helper and a helper without a version both give an empty text.
  const auto version = links_.helper ? links_.helper->Version() : std::nullopt;
  return version ? QString::number(*version / 100.0) : QString();
}

QString MP3D2::NulCut(const QString& text) { return text::NulTrim(text); }

}  // namespace qrv::player
