/* The SSTP sender library: sends one SSTP SEND request to a local mascot program. */
#pragma once

#define QSOCKET_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* The library's version number (1000 is version 1.0). */
QSOCKET_EXPORT int MST_VER(void);

/* Sends "SEND SSTP/1.1" with the headers Sender, Script and Charset (Shift_JIS) to
 * 127.0.0.1:port and reads the status line; returns within about a second in every case.
 * sender and script are NUL-terminated CP932 texts; a carriage return or line feed in them
 * becomes a blank, so neither can add header lines. Returns the status code of the answer
 * (200, 204, ...), or a negative value: -1 bad port, -2 no connection, -3 not sent,
 * -4 no valid answer in time. */
QSOCKET_EXPORT int mainsstp(const char* sender, const char* script, int port);

#ifdef __cplusplus
}
#endif
