// The command-string interface to the media devices: MIDI (sequencer), WAVE (waveaudio), AVI
// (avivideo) and audio CD (cdaudio). The grammar and the quoting rule are in MciParser.h; write
// file and drive names with QuoteName() (MciQuote.h).
//
// Call from the UI thread (avivideo makes windows; other devices accept any thread, one command
// at a time). Every command returns at once; "status" reads the progress.
#pragma once

#include <QString>
#include <functional>

#include "platform/mci/MciErrors.h"

namespace qrv::mci {

// Runs `command`. Returns 0 or an Error code (MciErrors.h). `reply`, when given, gets the reply
// text (empty for commands without one and on failure).
int mciSendString(const QString& command, QString* reply = nullptr);

// Buffer form: the reply is written to `buffer` with a closing NUL, at most `length` characters
// in all. A reply that does not fit leaves the buffer empty and returns kParamOverflow (the
// command itself has run). `buffer` may be null (or `length` 0) when no reply is wanted.
int mciSendString(const QString& command, QChar* buffer, int length);

// Where the device "cdaudio" opens when a command names that alias while it is not open (it is
// then opened on that first command, unless that is "stop" or "close", and stays open until
// "close cdaudio"), and when an open of a CD device names no drive. `drive` is asked at that
// moment for a device path or a disc image; without it, or when it answers with an empty text,
// the system's default drive opens. It runs while a command is under way and must not send
// commands itself.
void mciSetCdAudioDrive(std::function<QString()> drive);

// The text for a result code.
QString mciGetErrorString(int code);

// Buffer form: writes the text with a closing NUL, cut to `length` characters in all. False for a
// code without a text of its own (the buffer then gets the general text).
bool mciGetErrorString(int code, QChar* buffer, int length);

}  // namespace qrv::mci
