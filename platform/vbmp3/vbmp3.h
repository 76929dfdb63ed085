/* The MP3 decoder library's plain C interface: open, play, poll, analyse and decode to WAVE.
 *
 * One file at a time per process. Every routine may be called from any thread; playback and
 * decoding run on the library's own threads. File names are the file system's bytes; the
 * text fields of the records are 8-bit code page 932 texts, NUL padded. All integers are 32-bit
 * little-endian. */
#ifndef QRV_VBMP3_H
#define QRV_VBMP3_H

#include <stdint.h>

#define VBMP3_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Decode options, 12 bytes. */
typedef struct Vbmp3DecodeOption {
  int32_t reduction;     /* 0 full rate, 1 half, 2 quarter of the file's sample rate */
  int32_t convertToMono; /* 0 keep stereo, 1 mix to mono */
  int32_t freqLimit;     /* highest frequency kept in Hz; the output rate is at most twice it */
} Vbmp3DecodeOption;

/* What vbmp3_open tells about the file, 272 bytes. */
typedef struct Vbmp3InfoRecord {
  char title[128];      /* the title: the ID3v2 frame, else the ID3v1 field; NUL padded */
  char artist[128];     /* the artist, likewise; a character code page 932 lacks becomes its
                           base letter ("e" for "é") or "?" */
  int32_t sampleRate;   /* the file's sample rate in Hz */
  int32_t channels;     /* the file's channel count */
  int32_t bitRate;      /* average bit rate in kbit/s */
  int32_t totalSeconds; /* total play time in whole seconds; 0 when nothing can be decoded */
} Vbmp3InfoRecord;

/* Lyric lines around the play position, 644 bytes. */
typedef struct Vbmp3LyricsRecord {
  int32_t found;     /* non-zero when the lines are valid */
  char plus2[128];   /* the line after the next one */
  char plus1[128];   /* the next line */
  char current[128]; /* the current line */
  char minus1[128];  /* the previous line */
  char minus2[128];  /* the line before the previous one */
} Vbmp3LyricsRecord;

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
/* What vbmp3_getState puts in `position` once a decode to WAVE has ended without completing
 * its file (the file could not be written, or the input not read to its end). */
#define VBMP3_DECODE_FAILED (-1)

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
