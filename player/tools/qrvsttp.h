// One SSTP message: fills a template from "qrvmsg.ini" and hands it to the SSTP library.
#pragma once

#include <QString>

namespace qrv::tools {

// Lives for one message or one version query. The library "libqsocket.so" is used only when
// it lies in the program folder.
class qrvsttp {
 public:
  qrvsttp();

  QString fiLE;  // text for the placeholder "%MF" (the file name)
  QString Tag;   // text for the placeholder "%MT" (the title)

  // The library's version number as decimal text; "0" with a message when it cannot be read.
  QString Ver() const;

  // Sends the message of `id` (key "ID" + id of section "QRVMSG") when "SSTP_SET" is 1; only
  // the template's first 127 characters are used.
  void send(const QString& id) const;

  // Replaces every "%MF" with fiLE and every "%MT" with Tag, left to right; inserted text is
  // not expanded again. What is inserted stays plain text for the mascot: "\\" for a
  // backslash (and a yen sign gets the same backslash in front), "\%" for a percent sign; the
  // template's own script tags stay as written.
  QString MsgExpand(const QString& message) const;

  bool libraryPresent() const { return libraryPresent_; }

 private:
  bool libraryPresent_;  // the program folder holds "libqsocket.so"
};

}  // namespace qrv::tools
