// The command-string interface to the media devices: MIDI (sequencer), WAVE (waveaudio), AVI
// (avivideo) and audio CD (cdaudio). The grammar and the quoting rule are in MciParser.h; write
// file and drive names with QuoteName() (MciQuote.h).
//
// Call from the UI thread (avivideo makes windows; other devices accept any thread, one command
// at a time). Every command returns at once; "status" reads the progress.
#pragma once

#include <QString>

#include "platform/mci/MciErrors.h"

namespace qrv::mci {

// Runs `command`. Returns 0 or an Error code (MciErrors.h). `reply`, when given, gets the reply
// text (empty for commands without one and on failure).
int mciSendString(const QString& command, QString* reply = nullptr);

// Buffer form: the reply is written to `buffer` with a closing NUL, at most `length` characters
// in all. A reply that does not fit leaves the buffer empty and returns kParamOverflow (the
// command itself has run). `buffer` may be null (or `length` 0) when no reply is wanted.
int mciSendString(const QString& command, QChar* buffer, int length);

// The text for a result code.
QString mciGetErrorString(int code);

// Buffer form: writes the text with a closing NUL, cut to `length` characters in all. False for a
// code without a text of its own (the buffer then gets the general text).
bool mciGetErrorString(int code, QChar* buffer, int length);

}  // namespace qrv::mci
