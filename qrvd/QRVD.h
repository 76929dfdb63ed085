// The helper library's exports: time split, spectrum block sums, colour split, a text appender.
// All integers are 32-bit; sums and products wrap around; division truncates toward zero.
#pragma once

#include <cstdint>

#define QRVD_EXPORT __attribute__((visibility("default")))

extern "C" {

QRVD_EXPORT int32_t DLLVER();                       // library version, 120 = "1.2"
QRVD_EXPORT int32_t TIMEMIN(int32_t s);             // whole minutes of s seconds
QRVD_EXPORT int32_t TIMESEC(int32_t s, int32_t m);  // seconds left after m minutes
QRVD_EXPORT int32_t MP3EXP(int32_t a);              // a x 1000
QRVD_EXPORT int32_t EXPORT(int32_t a, int32_t b);   // a - b
QRVD_EXPORT int32_t SPDANZ(int32_t a, int32_t b);   // a - b
// Splits a colour with red in the low byte; bits above blue stay in blue. Returns 1.
QRVD_EXPORT int32_t RERGB(int32_t* red, int32_t* green, int32_t* blue, int32_t colour);
// The largest of 256 values.
QRVD_EXPORT int32_t MULTIEx(const int32_t* values);
// Makes the 256 values non-negative in place and returns their sum divided by d.
QRVD_EXPORT int32_t QRVCLT(int32_t* values, int32_t d);
// Makes values[0] non-negative in place; out1 = values[0] / d, out2 = 0. Returns 0.
QRVD_EXPORT int32_t QRVCLT2(int32_t* values, int32_t unused, int32_t d, int32_t* out1,
                            int32_t* out2);
// Appends at most 255 bytes of text to the file; 0 on success, 1 when it cannot be opened or
// the append fails (the file then keeps its old length).
QRVD_EXPORT int32_t CSVSAVE(const char* path, const char* text);
// 1 when a is the library's check value, else 0.
QRVD_EXPORT int32_t DLLLoad(int32_t a);

}  // extern "C"
