// `botan`: the playback controller. Every play, stop, pause, step, skip, seek, open and end of
// track goes through it, on the engine the media kind of the current entry selects; it owns the
// playback globals and keeps the main window's face in step.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "player/control/Transport.h"
#include "player/engines/EngineLinks.h"
#include "player/engines/EngineTime.h"
#include "player/engines/PlaybackGlobals.h"

class QWidget;

namespace qrv::playlist {
class clsFileCL;
}
namespace qrv::lyrics {
class LyricsText;
}

namespace qrv::player {

class Engines;
class Face;
class FileDialogService;
class StrtMO;
struct SkinLayout;
struct StartupState;

class botan final : public Transport {
 public:
  // What the controller works with besides the face and the engines; all outlive it.
  struct Links {
    StrtMO& settings;               // the live settings; a dropped skin file is written here
    const SkinLayout& skin;         // the seek bar's colours and style
    StartupState& startup;          // the media player version text, the settings folder
    playlist::clsFileCL& fileList;  // the play list model
    lyrics::LyricsText& lyrics;     // timed lyrics of non-MP3 tracks
    SstpNotify notify = qrvsstp::SstpSend;  // "_ERR_1"
  };

  explicit botan(Links links);
  botan(const botan&) = delete;
  botan& operator=(const botan&) = delete;

  // The main window, the engines and the file dialogs, once they exist (all outlive the
  // connection). Until connected, and after Disconnect, every operation does nothing.
  void Connect(Face& face, Engines& engines, FileDialogService& dialogs);
  void Disconnect();
  bool Connected() const { return face_ != nullptr; }

  PlaybackGlobals globals;  // the playback globals; the rest of the player reads them here

  // ---- Playback controller (botan_Start.cpp) ----
  void PlayStart() override;
  void PlayStop() override;
  void PauseToggle() override;
  void MediaClose() override;
  void PanelReset();
  // The face when nothing plays: no timers, empty time boxes and seek bar, `badge` (by the
  // current kind when null; "LOD" when there is no current file), the current file's name on
  // the title line and, in a play list, the track counters.
  void IdleFaceShow(const char* badge = nullptr);
  // Offers "<file less its last four characters>.txt" as the lyrics of a non-MP3 track; without
  // one, takes the lyrics kept in its tags.
  void LyricsOffer(const QString& file);
  // Loads the lyrics kept in the tags of `file` when it has any.
  void TagLyricsTake(const QString& file);
  // 1 enables "次の演奏" and "前の演奏"; other values leave them.
  void NextPrevMenuSet(std::int16_t n);

  // ---- Track sequencing (TrackSequencing.cpp) ----
  void StatusTick() override;
  void TrackEndCheck();
  void EntryAdvance();
  void ListAdvance();
  void TrackSkip(std::int16_t direction) override;  // 1 next, 2 previous

  // ---- Opening files (Opening.cpp) ----
  void CommandLineOpen(const OpenTarget& target) override;
  // `names` in the order they were dropped or handed over. Names the play list model does not
  // take are listed in one message; when none is taken, what plays goes on untouched.
  void DropOpen(const QStringList& names) override;
  // The file-dialog service it is connected to; null until then.
  FileDialogService* Dialogs() const { return dialogs_; }

  // ---- The menu's "開く" (MenuOpening.cpp) ----
  // "開く": the open dialog, starting in the folder of the last file chosen (else the music
  // folder), then the chosen file opened; several chosen files are taken as a drop of them.
  void OpenCommand(QWidget* owner);
  // "開く" after the dialog: the chosen file replaces, or a chosen list file joins, what plays.
  void ChosenOpen(const QString& chosen);
  // In audio CD mode the disc stops and its device closes; in other modes nothing happens.
  void CdLeave();

  // ---- Seeking and section repeat (Seeking.cpp) ----
  void StepForward() override;
  void StepBack() override;
  void SeekStep(std::int16_t direction, std::int32_t seconds) override;
  void SeekTo(std::int32_t x) override;
  // The seek bar's jump, to `seconds` into the current track. False when its engine cannot seek
  // now (a MIDI, WAVE, AVI or CD track that does not play) and nothing was done.
  bool TimeSeek(double seconds);
  void SectionMark(std::int32_t x) override;
  void SeekBarDraw();

  // ---- What the main window's handlers use (botan.cpp) ----
  void Mp3StepPitchSet(std::int16_t step) override;
  void CdClose() override;
  void WmpRelease() override;
  void PlayListEmpty() override;
  void Mp3Free() override;
  std::int16_t PlayMode() const override { return globals.playMode; }
  std::int32_t EntryNumber() const override { return globals.entryNumber; }
  QString CurrentFile() const override;
  std::int32_t CurrentKind() const override;
  double SeekBarScale() const override { return globals.seekBarScale; }
  std::int32_t Mp3EngineState() const override;
  std::int32_t FrameCounterTake() override;

 private:
  // botan.cpp
  QString File() const;   // FileGet(play mode, entry number)
  int Kind() const;       // TypeGet(play mode, entry number); 0 when none
  bool Sounding() const;  // a track plays, repeats or is paused
  QString TotalTimeText() const;
  void Badge(const char* tag);
  void TimerSet(bool tclock, bool on);
  void AnalyzerStart();
  void AnalyzerEnd();
  // The entry number and the count into the track counters; gradient text reveals them with
  // `restoreFirst` for PTRC1.
  void CountersDraw(std::int32_t restoreFirst);
  std::int16_t FirstAudioTrack() const;

  // botan_Start.cpp
  enum class EntryStartResult { Started, Failed, NotPlayed };
  EntryStartResult EntryStart();
  void ListedTitleShow();
  bool EngineStart(int kind, const QString& file, TrackTime& length);
  bool CdPlayStart();
  bool EngineTookFile(int kind, const TrackTime& length);
  void StartFailed(int kind);
  void Started(const TrackTime& length);
  void EngineRelease(int kind);
  void StopEngine(int kind);
  void TrackFaceClear();
  void TrackForget();

  // TrackSequencing.cpp
  bool Ended(int kind);
  void Mp3EndCheck();
  void MidiEndCheck();
  void WaveEndCheck();
  void AviEndCheck();
  void WmpEndCheck();
  void CdEndCheck();
  bool IntroReached() const;
  bool TrackPlays() const;
  bool NextEntry();
  void EntryMove(std::int32_t step);

  // Opening.cpp
  void SkinFileOffer(const QString& name);
  void NamesTake(const QStringList& names);
  void NamesSet(const QStringList& names, bool single);

  // Seeking.cpp
  void SectionJump(int kind);
  // `button`: a step button, which with double-speed seek on changes the MP3 pitch instead.
  void Step(std::int16_t direction, std::int32_t seconds, bool button);

  Links links_;
  Face* face_ = nullptr;
  Engines* engines_ = nullptr;
  FileDialogService* dialogs_ = nullptr;
};

// The command line's file names as the player opens them: unwrapped from stray quotes, without
// surrounding blanks or empty names, relative names made absolute against the start folder.
QStringList CommandLineNames(const OpenTarget& target);

// Texts of the time display: minutes of 9 or less with one leading blank, seconds of 9 or less
// with a leading "0".
QString MinutesText(const QString& minutes);
QString SecondsText(const QString& seconds);

}  // namespace qrv::player
