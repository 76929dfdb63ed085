// `QRVContorl128b`: the MIDI, WAVE and AVI command wrappers.
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
#include <array>

#include "platform/forms/PictureBox.h"
#include "platform/mci/MciQuote.h"
#include "platform/mci/WindowHandles.h"
#include "player/engines/QRVContorl128b.h"

namespace qrv::player {

// Exact texts, trailing blanks included, as every wrapper of one alias sends them.
struct AliasCommands {
  // Each field holds one whole command, sent as it stands through Command. The AVI set leaves
  // pause, resume and openTail empty, and none of the AVI wrappers below sends those three.
  const char* stop;
  const char* close;
  const char* restartStop;  // the stop before a restart
  const char* play;
  const char* pause;
  const char* resume;
  const char* seekTo;  // followed by the position in milliseconds
  const char* mode;
  const char* msFormat;
  const char* length;
  const char* position;
  const char* openTail;  // after the quoted file name
};

namespace {

// The restart stop is written in upper case and the plain stop in lower case. Both end with a
// blank.
constexpr AliasCommands kMidi{
    "stop midifile ",         "close midifile",           "STOP MIDIFILE ",
    "play midifile",          "pause midifile ",          "resume midifile ",
    "seek midifile to ",      "status midifile mode",     "set midifile time format ms",
    "status midifile length", "status midifile position", " type sequencer alias midifile"};

// As with MIDI, only the restart stop differs from the plain stop, here only in the case of its
// verb.
constexpr AliasCommands kWave{
    "stop wavfile ",         "close wavfile",           "STOP wavfile ",
    "play wavfile",          "pause wavfile ",          "resume wavfile ",
    "seek wavfile to ",      "status wavfile mode",     "set wavfile time format ms",
    "status wavfile length", "status wavfile position", " type waveaudio alias wavfile"};

// AVI opens in one of two forms of its own and has no pause, resume or restart.
constexpr AliasCommands kAvi{"stop Animation",
                             "close Animation",
                             "stop Animation",
                             "play Animation",
                             "",
                             "",
                             "seek Animation to ",
                             "status Animation mode",
                             "set Animation time format ms",
                             "status Animation length",
                             "status Animation position",
                             ""};

// Sent as it stands after "style" when AviOpen embeds the video in the picture box.
constexpr char kChildWindowStyle[] = "1073741824";

// The command literals are converted as Latin-1, so they must stay within that character set.
QString Text(const char* literal) { return QString::fromLatin1(literal); }

// A whole number written as decimal digits with an optional minus sign; 0 for any other text.
std::int32_t WholeNumber(const QString& text) {
  // Nine digits at most keeps toInt inside the 32-bit range. For example, "-42" gives -42, while
  // "1234567890", "+5", "4.0" and an empty text all give 0. The pattern is compiled once and
  // shared by every call.
  static const QRegularExpression kWhole(QStringLiteral("^-?\\d{1,9}$"));
  return kWhole.match(text).hasMatch() ? text.toInt() : 0;
}

}  // namespace

// Stop and close go first, so an alias left open by an earlier file does not block the new open.
// For MIDI the last line reads: open <QuoteName(file)> type sequencer alias midifile.
void QRVContorl128b::FileOpen(const AliasCommands& alias, const QString& file) {
  Command(Text(alias.stop));
  Command(Text(alias.close));
  Command(QStringLiteral("open ") + mci::QuoteName(file) + Text(alias.openTail));
}

// The restart stop is sent before play, always in this order.
void QRVContorl128b::FileRestart(const AliasCommands& alias) {
  Command(Text(alias.restartStop));
  Command(Text(alias.play));
}

QString QRVContorl128b::FileMode(const AliasCommands& alias) {
  // The reply is upper-cased, so callers must compare it against upper-case words.
  return Query(Text(alias.mode), kModeReply).toUpper();
}

// The time format is set to milliseconds before every query, so the reply is in milliseconds
// whatever an earlier command set. Each length or position read therefore sends two commands.
TrackTime QRVContorl128b::MsTime(const AliasCommands& alias, const char* query) {
  Command(Text(alias.msFormat));
  return SecondsFromMsReply(Query(Text(query), kTimeReply));
}

void QRVContorl128b::RoundedSeek(const AliasCommands& alias, const QString& msText) {
  // The text is turned into a number by NumericValue and rounded by RoundHalfEven before it is
  // sent; WAVE and AVI seek this way.
  Command(Text(alias.seekTo) + QString::number(RoundHalfEven(NumericValue(msText))));
}

// MIDI

void QRVContorl128b::MidiOpen(const QString& file) {
  // An empty name sends nothing, so a MIDI file already open stays open. WaveOpen has no such
  // check.
  if (!file.isEmpty()) FileOpen(kMidi, file);
}
void QRVContorl128b::MidiRestart() { FileRestart(kMidi); }
void QRVContorl128b::MidiStop() { Command(Text(kMidi.stop)); }
void QRVContorl128b::MidiClose() { Command(Text(kMidi.close)); }
void QRVContorl128b::MidiPause() { Command(Text(kMidi.pause)); }
void QRVContorl128b::MidiResume() { Command(Text(kMidi.resume)); }
// Unlike WaveSeek and AviSeek, the text goes out unrounded, exactly as given.
void QRVContorl128b::MidiSeek(const QString& msText) { Command(Text(kMidi.seekTo) + msText); }
QString QRVContorl128b::MidiMode() { return FileMode(kMidi); }
TrackTime QRVContorl128b::MidiLength() { return MsTime(kMidi, kMidi.length); }
TrackTime QRVContorl128b::MidiPosition() { return MsTime(kMidi, kMidi.position); }

// WAVE

void QRVContorl128b::WaveOpen(const QString& file) { FileOpen(kWave, file); }
void QRVContorl128b::WaveRestart() { FileRestart(kWave); }
void QRVContorl128b::WaveStop() { Command(Text(kWave.stop)); }
void QRVContorl128b::WaveClose() { Command(Text(kWave.close)); }
void QRVContorl128b::WavePause() { Command(Text(kWave.pause)); }
void QRVContorl128b::WaveResume() { Command(Text(kWave.resume)); }
void QRVContorl128b::WaveSeek(const QString& msText) { RoundedSeek(kWave, msText); }
QString QRVContorl128b::WaveMode() { return FileMode(kWave); }
TrackTime QRVContorl128b::WaveLength() { return MsTime(kWave, kWave.length); }
TrackTime QRVContorl128b::WavePosition() { return MsTime(kWave, kWave.position); }

// AVI

// The alias is stopped and closed first, like the other aliases, so a file still open from an
// earlier start cannot make the new open fail.
void QRVContorl128b::AviOpen(forms::PictureBox& box, const QString& file, bool ownWindow) {
  // The box's scale is set to pixels before either form of open.
  box.ScaleSet(forms::PictureBox::Scale::Pixel);
  AviStop();
  AviClose();
  const QString open = QStringLiteral("open ") + mci::QuoteName(file);
  if (ownWindow) {
    // The own-window form gives no type, parent, style or wait.
    Command(open + QStringLiteral(" alias Animation "));
    return;
  }
  // The box is registered to get the number sent as the parent window. The open then carries
  // "wait".
  const qint64 handle = mci::WindowHandles::Instance().Register(&box);
  Command(open + QStringLiteral(" type AVIVideo alias Animation parent ") +
          QString::number(handle) + QStringLiteral(" style ") + Text(kChildWindowStyle) +
          QStringLiteral(" wait"));
}

void QRVContorl128b::AviPlay() { Command(Text(kAvi.play)); }
void QRVContorl128b::AviStop() { Command(Text(kAvi.stop)); }
void QRVContorl128b::AviClose() { Command(Text(kAvi.close)); }
void QRVContorl128b::AviSeek(const QString& msText) { RoundedSeek(kAvi, msText); }

// "TOP" and "END" match only in that exact case. A positive count seeks to the start first, so "3"
// leaves the video three frames from the start. A negative count steps back from the current
// frame, so "-2" sends "step Animation by 2 reverse". Zero or any non-number text sends nothing.
void QRVContorl128b::AviFrameStep(const QString& arg) {
  if (arg == QLatin1String("TOP")) {
    Command(QStringLiteral("seek Animation to start"));
    return;
  }
  if (arg == QLatin1String("END")) {
    Command(QStringLiteral("seek Animation to end"));
    return;
  }
  const std::int32_t n = WholeNumber(arg);
  if (n > 0) {
    Command(QStringLiteral("seek Animation to start"));
    Command(QStringLiteral("step Animation by ") + QString::number(n));
  } else if (n < 0) {
    Command(QStringLiteral("step Animation by ") + QString::number(-n) +
            QStringLiteral(" reverse"));
  }
}

// Only the lower-case replies "playing" and "stopped" are mapped, to 1 and 0. Any other reply
// gives the value Query left in result, which starts at 0.
int QRVContorl128b::AviMode() {
  int result = 0;
  const QString mode = Query(Text(kAvi.mode), kAviModeReply, &result);
  if (mode == QLatin1String("playing")) return 1;
  if (mode == QLatin1String("stopped")) return 0;
  return result;
}

TrackTime QRVContorl128b::AviLength() { return MsTime(kAvi, kAvi.length); }
TrackTime QRVContorl128b::AviPosition() { return MsTime(kAvi, kAvi.position); }

// Reads the 8 bytes at offset 64 as two little-endian 32-bit values, width then height. The result
// is 0 by 0 when the file cannot be opened or seeked, or is too short for both values.
QSize QRVContorl128b::AviSizeRead(const QString& file) {
  QFile avi(file);
  if (!avi.open(QIODevice::ReadOnly) || !avi.seek(64)) return {0, 0};
  std::array<char, 8> header{};
  if (avi.read(header.data(), header.size()) != static_cast<qint64>(header.size())) return {0, 0};
  const auto side = [&](int offset) {
    const quint32 value = qFromLittleEndian<quint32>(header.data() + offset);
    // A side above kAviSizeLimit becomes 0. This also keeps values such as 0x80000000 from turning
    // negative when cast to int.
    return value <= static_cast<quint32>(kAviSizeLimit) ? static_cast<int>(value) : 0;
  };
  return {side(0), side(4)};
}

}  // namespace qrv::player
