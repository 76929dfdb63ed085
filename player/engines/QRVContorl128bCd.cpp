// `QRVContorl128b`: the audio CD command wrappers (alias "cdaudio", time format tmsf).
#include <QRegularExpression>

#include "platform/forms/MessageBox.h"
#include "platform/mci/MciQuote.h"
#include "player/Messages.h"
#include "player/display/Face.h"
#include "player/engines/QRVContorl128b.h"

namespace qrv::player {
namespace {

// Sent before each time-bearing command, so replies and "from" positions read as
// track:minutes:seconds:frames.
const QString kTmsf = QStringLiteral("set cdaudio time format tmsf");
const QString kPlayFrom = QStringLiteral("play cdaudio from ");
const QString kLengthTrack = QStringLiteral("status cdaudio length track ");

// The reply's fields split at ":" when the first `count` of them are decimal numbers.
std::optional<QStringList> NumberFields(const QString& reply, int count) {
  // At most 9 digits, so a matched field always fits `toInt` without overflow.
  static const QRegularExpression kDigits(QStringLiteral("^\\d{1,9}$"));
  QStringList fields;
  // `ReplySplit` returns the last index. For example, "04:05:20" with `count` 2 has last index 2 ≥
  // 1, and "04" and "05" both match.
  if (QRVContorl128b::ReplySplit(reply, fields, QStringLiteral(":")) < count - 1)
    return std::nullopt;
  for (int i = 0; i < count; ++i)
    if (!kDigits.match(fields[i]).hasMatch()) return std::nullopt;
  return fields;
}

}  // namespace

// The quoted drive name is joined to the device name after "!".
void QRVContorl128b::CdOpen(const QString& drive) {
  Command(QStringLiteral("open cdaudio!") + mci::QuoteName(drive) +
          QStringLiteral(" alias cdaudio"));
}

// Stops first, then closes.
void QRVContorl128b::CdClose() {
  CdStop();
  Command(QStringLiteral("close cdaudio"));
}

void QRVContorl128b::CdStop() { Command(QStringLiteral("stop cdaudio")); }
void QRVContorl128b::CdPause() { Command(QStringLiteral("pause cdaudio")); }
// A `play` with no range goes on from where the pause left the disc.
void QRVContorl128b::CdResume() { Command(QStringLiteral("play cdaudio")); }

// Any other value sends nothing.
void QRVContorl128b::CdDoor(std::int16_t n) {
  if (n == 1) Command(QStringLiteral("set cdaudio door open"));
  if (n == 2) Command(QStringLiteral("set cdaudio door closed"));
}

std::int32_t QRVContorl128b::CdTrackCount() {
  return RoundHalfEven(NumericValue(CdQuery(QStringLiteral("status cdaudio number of tracks"))));
}

QString QRVContorl128b::CdMode() { return CdQuery(QStringLiteral("status cdaudio mode")); }

bool QRVContorl128b::CdMediaPresent() {
  return CdQuery(QStringLiteral("status cdaudio media present")) == QLatin1String("true");
}

std::int32_t QRVContorl128b::CdTrackQuery() {
  return RoundHalfEven(NumericValue(CdQuery(QStringLiteral("status cdaudio current track"))));
}

// Only an exact "audio" reply counts, so an error reply reads as not audio.
bool QRVContorl128b::CdTrackIsAudio(std::int32_t track) {
  return CdQuery(QStringLiteral("status cdaudio type track ") + QString::number(track)) ==
         QLatin1String("audio");
}

// Plays from `from` inside `track` to the start of the next track, or to the end of the disc on
// its last track.
void QRVContorl128b::CdPlayFrom(const QString& from, std::int32_t track) {
  // The track count is queried on every call. The last track has no next track to stop at, so it
  // plays to the disc's end.
  if (track == CdTrackCount()) {
    Command(kPlayFrom + from);
  } else {
    Command(kPlayFrom + from + QStringLiteral(" to ") + QString::number(track + 1));
  }
}

// In tmsf, a bare track number is that track's start. For example, track 3 of 10 sends "play
// cdaudio from 3 to 4".
void QRVContorl128b::CdPlayTrack(std::int32_t track) {
  Command(kTmsf);
  CdPlayFrom(QString::number(track), track);
}

// The message is shown first, then `TCLOCK` is stopped, then the CD is closed.
void QRVContorl128b::CdFailure(const QString& text) {
  forms::MsgBox(text);
  face_.TimerEnable(FaceTimer::Tclock, false);
  CdClose();
}

// A length reply "mm:ss:ff" as seconds with its minutes and seconds texts; `failure` is shown
// (and the CD closed) when it cannot be read.
TrackTime QRVContorl128b::CdLengthRead(const QString& reply, const QString& failure) {
  // Only minutes and seconds are used; the frames field is ignored. For example, "04:05:20" gives
  // 245, "4" and "5".
  const std::optional<QStringList> fields = NumberFields(reply, 2);
  if (!fields) {
    CdFailure(failure);
    return {};
  }
  const std::int32_t minutes = (*fields)[0].toInt();
  const std::int32_t seconds = (*fields)[1].toInt();
  return {minutes * 60 + seconds, QString::number(minutes), QString::number(seconds)};
}

TrackTime QRVContorl128b::CdTrackLength(std::int32_t track) {
  Command(kTmsf);
  const QString reply = CdQuery(kLengthTrack + QString::number(track));
  return CdLengthRead(
      reply, Messages::CdError() + QStringLiteral("\r\n") + Messages::CdLengthUnreadable());
}

TrackTime QRVContorl128b::CdCurrentLength() {
  Command(kTmsf);
  // The length is asked for the track the device reports as current.
  const std::int32_t track = CdTrackQuery();
  int result = 0;
  const QString reply = CdQuery(kLengthTrack + QString::number(track), &result);
  // A failing query shows the device's text here, and then the failure message when the reply
  // cannot be parsed.
  MciErrorShow(result);
  return CdLengthRead(reply, Messages::CdError());
}

TrackTime QRVContorl128b::CdPosition() {
  Command(kTmsf);
  const QString reply = CdQuery(QStringLiteral("status cdaudio position"));
  // Reads by fixed character positions. For example, "02:03:15:40" gives "03" and "15", which is
  // 195 seconds.
  const std::int32_t minutes = RoundHalfEven(NumericValue(reply.mid(3, 2)));
  const std::int32_t seconds = RoundHalfEven(NumericValue(reply.mid(6, 2)));
  return {minutes * 60 + seconds, QString::number(minutes), QString::number(seconds)};
}

void QRVContorl128b::CdSeek(std::int32_t amount, std::int16_t how) {
  Command(kTmsf);
  const std::optional<QStringList> fields =
      NumberFields(CdQuery(QStringLiteral("status cdaudio position")), 3);
  if (!fields) {
    forms::MsgBox(Messages::UnexpectedError());
    return;
  }
  const QString& track = (*fields)[0];
  // Example: at "03:01:10:…" with `how` 2 and `amount` 20, `at` is 70 and `d` is 50. Play then
  // goes from "03:0:50" to track 4.
  const qint64 at = (*fields)[1].toLongLong() * 60 + (*fields)[2].toLongLong();
  qint64 d = 0;
  if (how == 0) d = amount;
  if (how == 1) d = at + amount;
  if (how == 2) d = at - amount;
  if (d < 0) return;  // before the start of the track: ignored like the other media kinds
  const QString target = track + u':' + QString::number(d / 60) + u':' + QString::number(d % 60);
  CdStop();
  Command(kTmsf);
  // The track text becomes a number so `CdPlayFrom` can decide whether it is the last track.
  CdPlayFrom(target, track.toInt());
}

}  // namespace qrv::player
