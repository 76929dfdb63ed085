// Engines for controller tests: record every call in order and answer from a script; pausing
// changes the play state as the real engines do.
#pragma once

#include <QString>
#include <QStringList>
#include <map>

#include "player/control/Engines.h"
#include "player/engines/PlaybackGlobals.h"
#include "player/startup/SettingsRecord.h"

namespace qrv::test {

// Each override either appends "Name(arg,...)" to calls through Log or returns a scripted field.
// Mode and state readers answer without logging, so call lists compared exactly hold only actions
// and position polls.
class RecordingEngines final : public player::Engines {
 public:
  using TrackTime = player::TrackTime;

  // Only references are kept: playState and currentCdTrack are read from the globals, and repeatOn
  // from the settings, so both must outlive this object.
  RecordingEngines(player::PlaybackGlobals& globals, const player::SettingsRecord& settings)
      : globals_(globals), settings_(settings) {}

  // ---- script ----
  std::map<QString, TrackTime> lengths;     // by file; "CD" for the CD track
  // This is 100 seconds, with "1" and "40" as its texts; no ms is given, so Ms counts it as
  // 100000.
  TrackTime defaultLength{100, "1", "40"};  // any other file
  // Every position reader returns this: the PosGet calls log their name first, while the Midi,
  // Wave and Avi Position readers do not.
  TrackTime position{0, "0", "0"};          // every position reader
  std::int32_t mp3State = 1;                // vbmp3_getState
  QString midiMode = QStringLiteral("PLAYING");
  QString waveMode = QStringLiteral("PLAYING");
  int aviMode = 1;
  QString cdMode = QStringLiteral("playing");
  int wmpState = 2;  // WmpPlayState: playing
  // The count is also answered as the last audio track, so every track counts as audio.
  std::int32_t cdTrackCount = 5;
  bool cdPresent = true;  // CdMediaPresent
  bool cdSkipResult = true;

  QStringList calls;  // every call, in order

  // The calls whose name starts with `prefix`.
  QStringList Calls(const QString& prefix) const {
    // Call order is kept; for example, Calls("Mp3Step") drops vbmp3_seek calls and position polls.
    QStringList found;
    for (const QString& c : calls)
      if (c.startsWith(prefix)) found << c;
    return found;
  }

  // ---- MP3 ----
  TrackTime Mp3Open(const QString& file) override { return Start("Mp3Open", file); }
  void Mp3LyricsSet(const QString& file) override { Log("Mp3LyricsSet", file); }
  void Mp3Play(const QString& file) override { Log("Mp3Play", file); }
  void Mp3Stop() override { Log("Mp3Stop"); }
  void Mp3Close() override { Log("Mp3Close"); }
  void Mp3PauseToggle() override { Toggle("Mp3PauseToggle"); }
  void Mp3Step(std::int16_t how, std::int32_t seconds) override { Log("Mp3Step", how, seconds); }
  TrackTime Mp3PosGet() override { return Position("Mp3PosGet"); }
  void Mp3StepPitchSet(std::int16_t n) override { Log("Mp3StepPitchSet", n); }
  void Mp3Free() override { Log("Mp3Free"); }
  // This is not logged and answers mp3State, which tests set to 2 for a paused MP3.
  std::int32_t vbmp3_getState() override { return mp3State; }
  void vbmp3_seek(std::int32_t seconds) override { Log("vbmp3_seek", seconds); }
  void vbmp3_play() override { Log("vbmp3_play"); }

  // ---- MIDI ----
  TrackTime MidiStart(const QString& file) override { return Start("MidiStart", file); }
  void MidiEnd(std::int16_t how) override { Log("MidiEnd", how); }
  void MidiPauseToggle() override { Toggle("MidiPauseToggle"); }
  void MidiStep(std::int16_t d, std::int32_t s) override { Log("MidiStep", d, s); }
  TrackTime MidiPosGet() override { return Position("MidiPosGet"); }
  void MidiRestart() override { Log("MidiRestart"); }
  void MidiStop() override { Log("MidiStop"); }
  void MidiSeek(const QString& ms) override { Log("MidiSeek", ms); }
  QString MidiMode() override { return midiMode; }
  TrackTime MidiPosition() override { return position; }

  // ---- WAVE ----
  TrackTime WaveStart(const QString& file) override { return Start("WaveStart", file); }
  void WaveEnd() override { Log("WaveEnd"); }
  void WavePauseToggle() override { Toggle("WavePauseToggle"); }
  void WaveStep(std::int16_t d, std::int32_t s) override { Log("WaveStep", d, s); }
  TrackTime WavePosGet() override { return Position("WavePosGet"); }
  void WaveRestart() override { Log("WaveRestart"); }
  void WaveStop() override { Log("WaveStop"); }
  void WaveSeek(const QString& ms) override { Log("WaveSeek", ms); }
  QString WaveMode() override { return waveMode; }
  TrackTime WavePosition() override { return position; }

  // ---- AVI ----
  TrackTime AviStart(const QString& file) override { return Start("AviStart", file); }
  void AviEnd(std::int16_t how) override { Log("AviEnd", how); }
  void AviPauseToggle() override { Toggle("AviPauseToggle"); }
  void AviStep(std::int16_t d, std::int32_t s) override { Log("AviStep", d, s); }
  TrackTime AviPosGet() override { return Position("AviPosGet"); }
  void AviPlay() override { Log("AviPlay"); }
  void AviStop() override { Log("AviStop"); }
  void AviSeek(const QString& ms) override { Log("AviSeek", ms); }
  void AviFrameStep(const QString& arg) override { Log("AviFrameStep", arg); }
  int AviMode() override { return aviMode; }
  TrackTime AviPosition() override { return position; }
  void AviFormUnload() override { Log("AviFormUnload"); }

  // ---- Windows Media ----
  TrackTime WmpOpen(const QString& file) override { return Start("WmpOpen", file); }
  void WmpPlay() override { Log("WmpPlay"); }
  void WmpStop(std::int16_t how) override { Log("WmpStop", how); }
  void WmpRelease() override { Log("WmpRelease"); }
  void WmpPauseToggle() override { Toggle("WmpPauseToggle"); }
  void WmpStep(std::int16_t how, double s) override { Log("WmpStep", how, s); }
  TrackTime WmpPosGet() override { return Position("WmpPosGet"); }
  void WmpPosSet(double s) override { Log("WmpPosSet", s); }
  int WmpPlayState() override { return wmpState; }

  // As a device reports them: the scripted milliseconds where given, else the whole seconds, of
  // the length the last start gave and of the position.
  player::ExactTimes TrackExactTimes(int kind) override {
    // Kinds outside 2 to 5 get default-constructed times. For example, the default length with a
    // position of 30 s gives 100000 and 30000.
    if (kind < 2 || kind > 5) return {};
    return {Ms(started_), Ms(position)};
  }

  // ---- Audio CD ----
  TrackTime CdStart() override {
    // The track number comes from the globals, so the record shows which track was started.
    Log("CdStart", globals_.currentCdTrack);
    cdMode = QStringLiteral("playing");  // a start plays, as the drive does
    const auto it = lengths.find(QStringLiteral("CD"));
    // Every CD track gets the "CD" length when one is scripted, else the default. started_ is not
    // set here, so TrackExactTimes keeps reporting the last file start.
    return it != lengths.end() ? it->second : defaultLength;
  }
  void CdStop() override { Log("CdStop"); }
  void CdClose() override { Log("CdClose"); }
  void CdPauseToggle() override { Toggle("CdPauseToggle"); }
  // This always returns cdSkipResult and leaves the track number in the globals unchanged.
  bool CdTrackSkip(std::int16_t direction) override {
    Log("CdTrackSkip", direction);
    return cdSkipResult;
  }
  TrackTime CdPosGet() override { return Position("CdPosGet"); }
  void CdSeek(std::int32_t amount, std::int16_t how) override { Log("CdSeek", amount, how); }
  QString CdMode() override { return cdMode; }
  std::int32_t CdTrackCount() override { return cdTrackCount; }
  std::int32_t CdLastAudioTrack() override { return cdTrackCount; }
  // This echoes the controller's own current track rather than asking a drive.
  std::int32_t CdTrackQuery() override { return globals_.currentCdTrack; }
  void CdReload() override { Log("CdReload"); }
  bool CdMediaPresent() override { return cdPresent; }
  void CdDoor(std::int16_t n) override { Log("CdDoor", n); }

 private:
  // The fold appends each argument's text in order: Log("Mp3Step", 1, 5) records "Mp3Step(1,5)",
  // and a call with no arguments records "Mp3Stop()".
  template <typename... Args>
  void Log(const char* name, const Args&... args) {
    QStringList parts;
    (parts.append(Text(args)), ...);
    calls << QString::fromLatin1(name) + QLatin1Char('(') + parts.join(u',') + QLatin1Char(')');
  }
  static QString Text(const QString& s) { return s; }
  // Doubles print in their shortest form, so a WmpStep of 3 and 2.0 records "WmpStep(3,2)";
  // strings such as "2500.000" pass through unchanged.
  static QString Text(double v) { return QString::number(v); }
  static QString Text(std::int32_t v) { return QString::number(v); }
  static QString Text(std::int16_t v) { return QString::number(v); }

  // Every file start goes through here: it logs, looks the file up in lengths, and keeps the
  // answer in started_ for TrackExactTimes.
  TrackTime Start(const char* name, const QString& file) {
    Log(name, file);
    const auto it = lengths.find(file);
    started_ = it != lengths.end() ? it->second : defaultLength;
    return started_;
  }
  // Scripted milliseconds win when they are positive; otherwise the whole seconds are used, so 3 s
  // becomes 3000.
  static double Ms(const TrackTime& time) { return time.ms > 0 ? time.ms : time.seconds * 1000.0; }
  TrackTime Position(const char* name) {
    Log(name);
    return position;
  }
  // This mirrors pausing: paused (3) resumes to 4 with repeat on, else 1; playing (1 or 4) pauses;
  // any other state is only logged.
  void Toggle(const char* name) {
    Log(name);
    if (globals_.playState == 3) {
      globals_.playState = settings_.repeatOn == 1 ? 4 : 1;
    } else if (globals_.playState == 1 || globals_.playState == 4) {
      globals_.playState = 3;
    }
  }

  player::PlaybackGlobals& globals_;
  const player::SettingsRecord& settings_;
  // This stays default-constructed until the first file start.
  TrackTime started_;  // what the last start gave
};

}  // namespace qrv::test
