/* The records the MP3 engine fills and reads, in the byte layout of the decoder library's C
 * interface (platform/vbmp3/vbmp3.h), which hands them to its callers unchanged. The text fields
 * are 8-bit code page 932 texts, NUL padded; all integers are 32-bit little-endian. */
#ifndef QRV_VBMP3_RECORDS_H
#define QRV_VBMP3_RECORDS_H

#include <stdint.h>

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

/* What vbmp3_getState puts in `position` once a decode to WAVE has ended without completing
 * its file (the file could not be written, or the input not read to its end). */
#define VBMP3_DECODE_FAILED (-1)

#endif /* QRV_VBMP3_RECORDS_H */
