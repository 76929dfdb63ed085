// The SSTP notifier's entry points: announce an event, report the SSTP library's version.
#pragma once

#include <QString>

namespace qrv::qrvsstp {

// Sends the message of `id` with "%MF" = file and "%MT" = title when the library is present.
void SstpSend(const QString& id, const QString& file, const QString& title);

// The library's version divided by 1000; 0 when the library is absent.
float SstpVer();

}  // namespace qrv::qrvsstp
