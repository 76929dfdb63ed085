/* The MP3 decoder library's plain C interface: open, play, poll, analyse and decode to WAVE.
 *
 * One file at a time per process. Every routine may be called from any thread; playback and
 * decoding run on the library's own threads. File names are the file system's bytes; the
 * records are those the MP3 engine fills (platform/mp3engine/Vbmp3Records.h): their text fields
 * are 8-bit code page 932 texts, NUL padded. All integers are 32-bit little-endian. */
#ifndef QRV_VBMP3_H
#define QRV_VBMP3_H

#include <stdint.h>

#include "platform/mp3engine/Vbmp3Records.h"

#define VBMP3_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Prepares the library; must come before any other call. Idempotent. */
VBMP3_API void vbmp3_init(void);
/* Stops everything, closes the file and releases the library's resources. */
VBMP3_API void vbmp3_free(void);
/* Version number times 100 (164 is 1.64). */
VBMP3_API int32_t vbmp3_getVersion(void);
/* Options for the next vbmp3_open; returns 0 (and keeps the previous options) when refused. */
VBMP3_API int32_t vbmp3_setDecodeOption(const Vbmp3DecodeOption* option);
/* Opens a file (closing the previous one) and fills `info`; returns 1 when audio can be
 * decoded, 0 otherwise (then info->totalSeconds is 0). */
VBMP3_API int32_t vbmp3_open(const char* fileName, Vbmp3InfoRecord* info);
/* Plays the open file from the current position. */
VBMP3_API void vbmp3_play(void);
/* Stops playback or a running decode; the next play starts at the beginning. */
VBMP3_API void vbmp3_stop(void);
/* Stops and closes the file. */
VBMP3_API void vbmp3_close(void);
/* Pauses playback (keeps the position). */
VBMP3_API void vbmp3_pause(void);
/* Continues after a pause. */
VBMP3_API void vbmp3_restart(void);
/* Returns 0 stopped (also once the track has played out), 1 playing or decoding, 2 paused;
 * `position` receives the play position (rounded as the total play time is, and equal to it
 * once the track has played out), or the decoded length, in whole seconds. After a decode to
 * WAVE that failed, the state is 0 and `position` receives VBMP3_DECODE_FAILED until the next
 * stop, close, open, play, seek or decode. */
VBMP3_API int32_t vbmp3_getState(int32_t* position);
/* Moves the play position to `seconds` (clamped to the track). */
VBMP3_API void vbmp3_seek(int32_t seconds);
/* Fast forward: `speed` times normal speed (1 is normal), heard in pieces of
 * `pieceTenMs` x 10 ms. */
VBMP3_API void vbmp3_setStepPitch(int32_t speed, int32_t pieceTenMs);
/* Loads timed lyrics for the open file; the low 16 bits are non-zero when they were loaded. */
VBMP3_API int32_t vbmp3_setLyricsFile(const char* fileName);
/* Fills the lyric lines around the play position; low 16 bits non-zero when valid. */
VBMP3_API int32_t vbmp3_getLyrics(Vbmp3LyricsRecord* lyrics);
/* The 256-frame wave block being heard, left and right, scaled so that loud music sums to
 * 15000-25000 in absolute values. Zeros when nothing plays. */
VBMP3_API void vbmp3_getWave(int32_t* left, int32_t* right);
/* The spectrum being heard, 256 bands from 0 Hz up to half the output rate, left and right,
 * in decibels: 120 is a full-scale sine, silence 40 or less, never below 0. */
VBMP3_API void vbmp3_getSpectrum(int32_t* left, int32_t* right);
/* Decodes the open file to a 16-bit PCM WAVE file on a worker thread (at the rate and channels
 * of the decode options). Progress through vbmp3_getState; vbmp3_stop cancels and leaves the
 * file written so far (a valid WAVE). A decode that fails (a full disk, a read error) removes
 * its file and is reported by vbmp3_getState. Low 16 bits non-zero when the decode started. */
VBMP3_API int32_t vbmp3_decodeWave(const char* outputFileName);

#ifdef __cplusplus
}
#endif

#endif /* QRV_VBMP3_H */
