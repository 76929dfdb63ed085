// Carries out one parsed command on the device table and builds its reply text.
#include "platform/mci/CommandRunner.h"

#include "platform/mci/AviVideoDevice.h"
#include "platform/mci/CdAudioDevice.h"
#include "platform/mci/DeviceKind.h"
#include "platform/mci/MciTime.h"
#include "platform/mci/SequencerDevice.h"

namespace qrv::mci {
namespace {

// NotReady falls through to "not ready".
QString ModeText(Mode mode) {
  switch (mode) {
    case Mode::Playing:
      return QStringLiteral("playing");
    case Mode::Paused:
      return QStringLiteral("paused");
    case Mode::Stopped:
      return QStringLiteral("stopped");
    case Mode::DoorOpen:
      return QStringLiteral("open");
    case Mode::NotReady:
      break;
  }
  return QStringLiteral("not ready");
}

QString BoolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Makes the device `params` asks for and opens it; a CD device without a drive opens the
// configured one.
int CreateDevice(const DeviceTable& table, const OpenParams& params,
                 std::unique_ptr<MciDevice>* device) {
  // Without an explicit type, the type comes from the element's file name.
  const QString type =
      params.deviceType.isEmpty() ? DeviceTypeForFile(params.element) : params.deviceType;
  if (type.isEmpty()) return kExtensionNotFound;
  // A parent window or a style is accepted only for avivideo.
  const bool windowParams = params.parent || params.style;
  if (windowParams && type != QLatin1String(kAviVideo)) return kFlagsNotCompatible;
  if (type == QLatin1String(kCdAudio)) {
    auto cd = std::make_unique<CdAudioDevice>();
    // With no element, the table's configured drive is used. If that is empty too, CdDisc::Open
    // falls back to the system's default drive.
    const QString drive = params.element.isEmpty() ? table.CdAudioDrive() : params.element;
    if (const int error = cd->Open(drive)) return error;
    *device = std::move(cd);
    return kOk;
  }
  // Every type except cdaudio needs a file.
  if (params.element.isEmpty()) return kFilenameRequired;
  if (type == QLatin1String(kSequencer)) {
    auto sequencer = std::make_unique<SequencerDevice>();
    if (const int error = sequencer->Open(params.element)) return error;
    *device = std::move(sequencer);
  } else if (type == QLatin1String(kWaveAudio)) {
    auto wave = std::make_unique<WaveAudioDevice>();
    if (const int error = wave->Open(params.element)) return error;
    *device = std::move(wave);
  } else {
    auto avi = std::make_unique<AviVideoDevice>();
    if (const int error = avi->Open(params.element, params)) return error;
    *device = std::move(avi);
  }
  return kOk;
}

int OpenAs(DeviceTable& table, const QString& alias, const OpenParams& params) {
  // The alias is checked before any device is created, so a duplicate never opens a file or drive.
  if (table.Find(alias) != nullptr) return kDuplicateAlias;
  std::unique_ptr<MciDevice> device;
  if (const int error = CreateDevice(table, params, &device)) return error;
  // A CD counts in tracks from the start; every other device in milliseconds.
  const TimeFormat format =
      device->Supports(TimeFormat::Tmsf) ? TimeFormat::Tmsf : TimeFormat::Milliseconds;
  table.Add(alias, DeviceTable::Entry{std::move(device), format});
  return kOk;
}

// The device a command is for. The device name "cdaudio" needs no open of its own: while no
// device of that alias is open, a command opens the configured drive under it first. "stop" and
// "close" have nothing to act on then and open nothing (so closing the player never wakes a
// drive). Null with `error` set when there is no such device.
DeviceTable::Entry* DeviceFor(DeviceTable& table, const MciCommand& command, int* error) {
  if (DeviceTable::Entry* entry = table.Find(command.device)) return entry;
  *error = kInvalidDeviceName;
  // Example: "play CDAudio" with nothing open under that alias opens the configured drive as
  // cdaudio and then plays. "stop cdaudio" fails with kInvalidDeviceName instead.
  if (command.verb == Verb::Close || command.verb == Verb::Stop ||
      command.device.compare(QLatin1String(kCdAudio), Qt::CaseInsensitive) != 0)
    return nullptr;
  OpenParams params;
  params.deviceType = QLatin1String(kCdAudio);
  // An open failure, such as kCannotLoadDriver with no drive, is returned in place of
  // kInvalidDeviceName.
  if ((*error = OpenAs(table, command.device, params)) != kOk) return nullptr;
  return table.Find(command.device);
}

int ReadPosition(const std::optional<QString>& text, DeviceTable::Entry& entry,
                 std::optional<qint64>* units) {
  // An absent position leaves `units` empty, so the device picks its own start or end.
  if (!text) return kOk;
  qint64 value = 0;
  // The text is read in the entry's current time format, which "set time format" can change.
  if (const int error = ParsePosition(*text, entry.timeFormat, *entry.device, &value)) return error;
  *units = value;
  return kOk;
}

int RunPlay(const MciCommand& command, DeviceTable::Entry& entry) {
  std::optional<qint64> from, to;
  // "from" is read before "to". The first parse error is returned and nothing plays.
  if (const int error = ReadPosition(command.from, entry, &from)) return error;
  if (const int error = ReadPosition(command.to, entry, &to)) return error;
  return entry.device->Play(from, to);
}

int RunSeek(const MciCommand& command, DeviceTable::Entry& entry) {
  qint64 position = 0;
  // Only a seek to a position parses text. For Start and End the position stays 0 and the device
  // ignores it.
  if (command.seekTarget == SeekTarget::Position) {
    if (const int error = ParsePosition(command.seekTo, entry.timeFormat, *entry.device, &position))
      return error;
  }
  return entry.device->Seek(command.seekTarget, position);
}

int RunSet(const MciCommand& command, DeviceTable::Entry& entry) {
  // An unsupported time format fails before the door is touched. When both are given, the new
  // format is kept even if the door command fails.
  if (command.timeFormat) {
    if (!entry.device->Supports(*command.timeFormat)) return kBadTimeFormat;
    entry.timeFormat = *command.timeFormat;
  }
  if (command.doorOpen) return entry.device->SetDoor(*command.doorOpen);
  return kOk;
}

// The track `number` (1-based) of the device, or null.
const TrackInfo* TrackAt(const QList<TrackInfo>& tracks, int number) {
  // Track numbers are 1-based. Example: with 3 tracks, 0 and 4 give null and 3 gives the last
  // track.
  return number >= 1 && number <= tracks.size() ? &tracks[number - 1] : nullptr;
}

// The current track is the last one starting at or before the position. Example: starts 0, 15000
// and 30000 with the position at 20000 give 2. tracks[0] is never compared, so the result is 1
// when there are no tracks or before track 2.
int CurrentTrack(MciDevice& device) {
  const QList<TrackInfo> tracks = device.Tracks();
  const qint64 position = device.Position();
  int current = 1;
  for (int i = 1; i < tracks.size(); ++i)
    if (tracks[i].start <= position) current = i + 1;
  return current;
}

int RunStatus(const MciCommand& command, DeviceTable::Entry& entry, QString* reply) {
  MciDevice& device = *entry.device;
  const QList<TrackInfo> tracks = device.Tracks();
  const TrackInfo* track = command.track ? TrackAt(tracks, *command.track) : nullptr;
  // A track number is checked only when the command gives one; out of range it fails with
  // kOutOfRange.
  if (command.track && track == nullptr) return kOutOfRange;
  switch (command.item) {
    case StatusItem::Mode:
      *reply = ModeText(device.CurrentMode());
      break;
    case StatusItem::MediaPresent:
      *reply = BoolText(device.MediaPresent());
      break;
    case StatusItem::NumberOfTracks:
      *reply = QString::number(tracks.size());
      break;
    case StatusItem::CurrentTrack:
      *reply = QString::number(CurrentTrack(device));
      break;
    case StatusItem::Type:
      *reply = track->audio ? QStringLiteral("audio") : QStringLiteral("other");
      break;
    case StatusItem::Length:
      *reply = FormatLength(track ? track->length : device.Length(), entry.timeFormat, device);
      break;
    case StatusItem::Position:
      *reply = FormatPosition(track ? track->start : device.Position(), entry.timeFormat, device);
      break;
  }
  return kOk;
}

}  // namespace

int RunCommand(DeviceTable& table, const MciCommand& command, QString* reply) {
  // The reply is cleared first, so every command but status returns it empty.
  reply->clear();
  // Open goes straight to OpenAs, because its alias is not in the table yet.
  if (command.verb == Verb::Open) return OpenAs(table, command.device, command.open);
  // "close all" is matched before any lookup, so the name "all" never reaches DeviceFor.
  if (command.verb == Verb::Close &&
      command.device.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
    table.CloseAll();
    return kOk;
  }
  int error = kOk;
  DeviceTable::Entry* entry = DeviceFor(table, command, &error);
  if (entry == nullptr) return error;
  switch (command.verb) {
    case Verb::Close:
      // Removing the entry ends its device; `entry` is not used after this.
      table.Remove(command.device);
      return kOk;
    case Verb::Play:
      return RunPlay(command, *entry);
    case Verb::Stop:
      return entry->device->Stop();
    case Verb::Pause:
      return entry->device->Pause();
    case Verb::Resume:
      return entry->device->Resume();
    case Verb::Seek:
      return RunSeek(command, *entry);
    case Verb::Step:
      return entry->device->Step(command.stepFrames, command.reverse);
    case Verb::Set:
      return RunSet(command, *entry);
    case Verb::Status:
      return RunStatus(command, *entry, reply);
    // Open has already returned above, so reaching here yields kUnrecognizedCommand.
    case Verb::Open:
      break;
  }
  return kUnrecognizedCommand;
}

}  // namespace qrv::mci
