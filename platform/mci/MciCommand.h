// One command string, parsed: the verb, the device it names and its parameters.
#pragma once

#include <QString>
#include <optional>

namespace qrv::mci {

enum class Verb { Open, Close, Play, Stop, Pause, Resume, Seek, Step, Set, Status };

enum class TimeFormat { Milliseconds, Tmsf };

enum class SeekTarget { Position, Start, End };

enum class StatusItem { Mode, Length, Position, NumberOfTracks, MediaPresent, CurrentTrack, Type };

// What "open" asks for.
struct OpenParams {
  QString element;               // file name or drive; empty for a device opened by its type only
  QString deviceType;            // "sequencer", "waveaudio", "avivideo", "cdaudio" (lower case),
                                 // empty when the file's extension decides
  QString alias;                 // empty: the element (or the device type) names the device
  std::optional<qint64> parent;  // window handle the pictures go into
  std::optional<qint64> style;   // window style bits (the child-window bit is 0x40000000)
};

struct MciCommand {
  Verb verb = Verb::Status;
  QString device;  // alias or device name the command is for ("all" for close all); for open the
                   // name the device will be known by

  OpenParams open;

  // play
  std::optional<QString> from;  // position texts, read in the device's time format
  std::optional<QString> to;

  // seek
  SeekTarget seekTarget = SeekTarget::Position;
  QString seekTo;  // position text for SeekTarget::Position

  // step
  qint64 stepFrames = 1;
  bool reverse = false;

  // set
  std::optional<TimeFormat> timeFormat;
  std::optional<bool> doorOpen;

  // status
  StatusItem item = StatusItem::Mode;
  std::optional<int> track;  // "track n" of length, position and type
};

}  // namespace qrv::mci
