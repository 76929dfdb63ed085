/* The WAVE-to-WMA encoder library's plain C interface: open a WAVE file, encode it to an ASF
 * file with WMA version 2 audio on a worker thread, poll, stop.
 *
 * One encode at a time per process; every routine may be called from any thread. File names are
 * the file system's bytes; the texts of the options record are 8-bit code page 932 texts, NUL
 * terminated. All integers are 32-bit little-endian. */
#ifndef QRV_VBWAV2WMA_H
#define QRV_VBWAV2WMA_H

#include <stdint.h>

#define VBWW_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* What vbww_encodeOpen tells about the source, 16 bytes. */
typedef struct VbwwInfoRecord {
  int32_t sampleRate;    /* the WAVE's sample rate in Hz */
  int32_t channels;      /* the WAVE's channel count */
  int32_t bitsPerSample; /* the WAVE's sample size in bits */
  int32_t totalMs;       /* the WAVE's length in milliseconds: the unit of the progress value */
} VbwwInfoRecord;

/* How to encode, 788 bytes. */
typedef struct VbwwEncodeOption {
  int32_t bitRate;    /* kbit/s, 16 to 320 */
  int32_t sampleRate; /* output rate in Hz, 8000 to 48000; the source is resampled to it */
  int32_t channels;   /* output channels, 1 or 2 */
  int32_t writeTexts; /* non-zero: the texts below become the file's description */
  int32_t reserved;   /* must be 0 */
  char title[128];    /* each text NUL terminated; what follows the NUL is ignored */
  char author[128];
  char copyright[128];
  char description[256];
  char rating[128];
} VbwwEncodeOption;

/* Prepares the library. Idempotent. */
VBWW_API void vbww_init(void);
/* Stops a running encode and releases it; a new vbww_encodeOpen may follow. */
VBWW_API void vbww_free(void);
/* Opens `inputFileName` (a WAVE file) and creates `outputFileName` for the options; fills
 * `info`. Returns 1 when ready for vbww_encodeStart, 0 when refused (nothing is left on disk). */
VBWW_API int32_t vbww_encodeOpen(const char* inputFileName, const char* outputFileName,
                                 VbwwInfoRecord* info, const VbwwEncodeOption* option);
/* Starts the opened encode on the worker thread; returns 0 when nothing is open. */
VBWW_API int32_t vbww_encodeStart(void);
/* Returns 1 while encoding (`progress` receives the milliseconds of source encoded), 0 once
 * finished (progress = total; a failed encode removes its output file), 2 when nothing was
 * started. */
VBWW_API int32_t vbww_getEncodeState(int32_t* progress);
/* Stops a running encode; the file written so far is closed as a valid, shorter file. */
VBWW_API void vbww_encodeStop(void);

#ifdef __cplusplus
}
#endif

#endif /* QRV_VBWAV2WMA_H */
