// What libqrvaudio.so exports (everything else in it is hidden).
#pragma once

#define QRV_AUDIO_API __attribute__((visibility("default")))
