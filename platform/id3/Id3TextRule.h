// How ID3 text whose encoding is not trustworthy is read: ID3v1 fields, which declare none, and
// ID3v2 texts labelled Latin-1, which Japanese taggers filled with code page 932.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace qrv::id3 {

enum class Id3TextRule {
  Detect,  // the outside-text reader's rules (an ID3v1 field) or a mislabelling check (Latin-1)
  Cp932,   // always code page 932, whatever the bytes look like
};

// The rule for this process; Detect until the program sets another (the player from its
// settings). Safe to call from any thread.
Id3TextRule CurrentId3TextRule();
void SetId3TextRule(Id3TextRule rule);

// An ID3v1 field's text (before its first NUL) by the current rule. A double-byte character
// cut by the field's width is left out when the text reads as code page 932.
QString DecodeId3v1Text(QByteArrayView bytes);

// An ID3v2 text labelled Latin-1 by the current rule: Latin-1 unless it plainly is CP932,
// EUC-JP or UTF-8.
QString DecodeId3Latin1(QByteArrayView bytes);

}  // namespace qrv::id3
