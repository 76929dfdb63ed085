// `botan`: connection, the shared helpers of the controller and what the main window's handlers
// ask of it.
#include "player/control/botan.h"

#include "player/control/Engines.h"
#include "player/control/FaceDrawing.h"
#include "player/display/Face.h"
#include "player/playlist/clsFileCL.h"
#include "player/startup/StrtMO.h"

namespace qrv::player {

botan::botan(Links links) : links_(std::move(links)) {}

void botan::Connect(Face& face, Engines& engines, FileDialogService& dialogs) {
  face_ = &face;
  engines_ = &engines;
  dialogs_ = &dialogs;
}

void botan::Disconnect() {
  face_ = nullptr;
  engines_ = nullptr;
  dialogs_ = nullptr;
}

QString botan::File() const {
  return links_.fileList.FileGet(globals.playMode, globals.entryNumber);
}

int botan::Kind() const {
  return links_.fileList.TypeGet(globals.playMode, globals.entryNumber).toInt();
}

bool botan::Sounding() const {
  return globals.playState == 1 || globals.playState == 3 || globals.playState == 4;
}

QString botan::TotalTimeText() const {
  return globals.totalMinutesText + QLatin1Char(':') + globals.totalSecondsText;
}

void botan::Badge(const char* tag) { face_->BadgeDraw(QString::fromLatin1(tag)); }

void botan::TimerSet(bool tclock, bool on) {
  face_->TimerEnable(tclock ? FaceTimer::Tclock : FaceTimer::Pmt, on);
  if (tclock && !on) AnalyzerEnd();  // the status tick stops when nothing plays any more
}

// The analyzer draws what is heard, whatever the kind, from the start of a track.
void botan::AnalyzerStart() {
  globals.analyzerRunFlag = 0;
  TimerSet(false, true);
}

// Ends the analyzer that still runs when a track is over, and cleans its box as the end of an
// MP3 does.
void botan::AnalyzerEnd() {
  if (!face_->TimerEnabled(FaceTimer::Pmt)) return;
  TimerSet(false, false);
  globals.analyzerRunFlag = -1;
  face_->BoxRepaint(Control::PM);
}

void botan::CountersDraw(std::int32_t restoreFirst) {
  TrackCountersShow(*face_, links_.settings.record.gradientText == 1, globals.entryNumber,
                    links_.fileList.FileCount(), restoreFirst);
}

std::int16_t botan::FirstAudioTrack() const { return globals.FirstAudioTrack(); }

void botan::Mp3StepPitchSet(std::int16_t step) {
  if (Connected()) engines_->Mp3StepPitchSet(step);
}

void botan::CdClose() {
  if (Connected()) engines_->CdClose();
}

void botan::WmpRelease() {
  if (Connected()) engines_->WmpRelease();
}

void botan::PlayListEmpty() { links_.fileList.FileDel(99, 0); }

void botan::Mp3Free() {
  if (Connected()) engines_->Mp3Free();
}

QString botan::CurrentFile() const { return File(); }

std::int32_t botan::CurrentKind() const { return Kind(); }

std::int32_t botan::Mp3EngineState() const { return Connected() ? engines_->vbmp3_getState() : 0; }

std::int32_t botan::FrameCounterTake() {
  const std::int32_t frames = globals.frameCounter;
  globals.frameCounter = 0;
  return frames;
}

void botan::NextPrevMenuSet(std::int16_t n) {
  if (Connected() && n == 1) face_->MenuItemEnable(FaceMenuItem::NextPrev, true);
}

QString MinutesText(const QString& minutes) {
  bool number = false;
  const int value = minutes.toInt(&number);
  return number && value >= 0 && value <= 9 ? QLatin1Char(' ') + minutes : minutes;
}

QString SecondsText(const QString& seconds) {
  bool number = false;
  const int value = seconds.toInt(&number);
  return number && value >= 0 && value <= 9 ? QLatin1Char('0') + seconds : seconds;
}

}  // namespace qrv::player
