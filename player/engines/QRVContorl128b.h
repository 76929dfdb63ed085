// `QRVContorl128b`: the command wrappers of the media devices. Every command string the player
// sends to the MIDI, WAVE, AVI and CD devices is built here, each bound to one of four aliases
// that never change: "midifile", "wavfile", "Animation" and "cdaudio". File and drive names go
// between double quotes (QuoteName), so no name can add words to a command.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "player/engines/EngineTime.h"
#include "player/engines/MciTransport.h"

namespace qrv::forms {
class PictureBox;
}

namespace qrv::player {

class Face;

// The literal command texts of one file alias (MIDI, WAVE or AVI; QRVContorl128bFiles.cpp).
struct AliasCommands;

class QRVContorl128b {
 public:
  // Sends through `transport` (platform/mci when null; not owned). `face` gets the status timer
  // `TCLOCK` switched off when a CD length cannot be read. Both outlive this object.
  explicit QRVContorl128b(Face& face, MciTransport* transport = nullptr);
  QRVContorl128b(const QRVContorl128b&) = delete;
  QRVContorl128b& operator=(const QRVContorl128b&) = delete;

  // MIDI, alias "midifile". Lengths and positions in whole seconds (see SecondsFromMsReply).
  void MidiOpen(const QString& file);  // nothing at all for an empty name
  void MidiRestart();                  // stop, then play from where it stands
  void MidiStop();
  void MidiClose();
  void MidiPause();
  void MidiResume();
  void MidiSeek(const QString& msText);  // the text is sent as it is
  QString MidiMode();                    // upper case: "PLAYING", "PAUSED", "STOPPED", ...
  TrackTime MidiLength();
  TrackTime MidiPosition();

  // WAVE, alias "wavfile".
  void WaveOpen(const QString& file);
  void WaveRestart();
  void WaveStop();
  void WaveClose();
  void WavePause();
  void WaveResume();
  void WaveSeek(const QString& msText);  // rounded to whole milliseconds (halves to even)
  QString WaveMode();                    // upper case
  TrackTime WaveLength();
  TrackTime WavePosition();

  // AVI, alias "Animation". `box` is switched to pixel scale; with `ownWindow` the device shows
  // the video in a window of its own, otherwise in a child window inside `box`.
  void AviOpen(forms::PictureBox& box, const QString& file, bool ownWindow);
  void AviPlay();
  void AviStop();
  void AviClose();
  void AviSeek(const QString& msText);  // rounded to whole milliseconds (halves to even)
  // "TOP": to the first frame; "END": to the last; a whole number n > 0: from the first frame n
  // frames on; n < 0: n frames back; 0 and any other text: nothing.
  void AviFrameStep(const QString& arg);
  // 1 while playing, 0 when stopped, otherwise the query's result code (0 when it succeeded).
  int AviMode();
  TrackTime AviLength();
  TrackTime AviPosition();
  // The frame width and height of the AVI main header (two 32-bit little-endian numbers at
  // byte 64). 0 x 0 when the file cannot be read; a size beyond kAviSizeLimit reads as 0.
  static QSize AviSizeRead(const QString& file);
  static constexpr int kAviSizeLimit = 16384;

  // Audio CD, alias "cdaudio", on `drive` (a device path or a CUE sheet).
  void CdOpen(const QString& drive);
  void CdClose();
  void CdStop();
  void CdPause();
  void CdResume();
  void CdDoor(std::int16_t n);  // 1 open, 2 closed, anything else nothing
  std::int32_t CdTrackCount();  // 0 when the query fails
  QString CdMode();             // as the device says it: "playing", "stopped", ...
  bool CdMediaPresent();        // only a reply of exactly "true" counts
  std::int32_t CdTrackQuery();  // the current track
  bool CdTrackIsAudio(std::int32_t track);
  // Plays exactly `track`: from its start to the start of the next one (or to the disc's end).
  void CdPlayTrack(std::int32_t track);
  // The length of a track from the reply "mm:ss:ff"; the texts are its minutes and seconds as
  // plain numbers ("4", "5"), like every engine's times. A reply that cannot be read shows
  // "エラーが発生しました。" with the reason, stops `TCLOCK`, closes the CD and gives 0.
  TrackTime CdTrackLength(std::int32_t track);
  // The same for the current track; a failing length query also shows the device's error text.
  TrackTime CdCurrentLength();
  // The position inside the current track from the reply "tt:mm:ss:ff"; the texts are its
  // minutes and seconds as plain numbers.
  TrackTime CdPosition();
  // Plays the current track from `amount` seconds (how 0), `amount` seconds further on (1) or
  // back (2), to its end. A step back past the track's start does nothing; an unreadable
  // position shows "予期せぬエラーが発生しました。".
  void CdSeek(std::int32_t amount, std::int16_t how);

  // Shows the device's text for a result code other than 0.
  void MciErrorShow(int code);

  // Splits `text` at each `separator` (ignoring case) into `list`; returns the last index (-1
  // for an empty text).
  static int ReplySplit(const QString& text, QStringList& list, const QString& separator);
  // The screen's width and height in pixels.
  static QSize ScreenSizeGet();

 private:
  // Reply buffers: mode queries, MIDI/WAVE/AVI times, the AVI mode, every CD query.
  static constexpr int kModeReply = 15;
  static constexpr int kTimeReply = 255;
  static constexpr int kAviModeReply = 128;
  static constexpr int kCdReply = 256;

  int Command(const QString& command);  // no reply
  QString Query(const QString& command, int replyLength, int* result = nullptr);
  QString CdQuery(const QString& command, int* result = nullptr);
  void FileOpen(const AliasCommands& alias, const QString& file);
  void FileRestart(const AliasCommands& alias);
  QString FileMode(const AliasCommands& alias);
  TrackTime MsTime(const AliasCommands& alias, const char* query);
  void RoundedSeek(const AliasCommands& alias, const QString& msText);
  void CdPlayFrom(const QString& from, std::int32_t track);
  TrackTime CdLengthRead(const QString& reply, const QString& failure);
  void CdFailure(const QString& text);

  Face& face_;
  PlatformMci platform_;  // used when no transport is given
  MciTransport& transport_;
};

}  // namespace qrv::player
