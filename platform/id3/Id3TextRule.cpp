// Reads ID3 texts of unknown or doubtful encoding by the rule the program chose.
#include "platform/id3/Id3TextRule.h"

#include <atomic>
#include <optional>

#include "platform/text/CodePage.h"
#include "platform/text/OutsideText.h"

namespace qrv::id3 {
namespace {

// Atomic, so the rule may be read and set from any thread; Detect until SetId3TextRule changes it.
std::atomic<Id3TextRule> rule{Id3TextRule::Detect};

}  // namespace

Id3TextRule CurrentId3TextRule() { return rule.load(); }

void SetId3TextRule(Id3TextRule to) { rule.store(to); }

QString DecodeId3v1Text(QByteArrayView bytes) {
  // The Cut variant drops a double-byte character split by the field's fixed width.
  if (CurrentId3TextRule() == Id3TextRule::Cp932) return text::FromCp932Cut(bytes);
  const text::OutsideEncoding encoding = text::DetectOutsideEncoding(bytes);
  // Detected CP932 goes through the same cut reading as the forced rule.
  if (encoding == text::OutsideEncoding::Cp932) return text::FromCp932Cut(bytes);
  return text::DecodeAs(bytes, encoding);
}

QString DecodeId3Latin1(QByteArrayView bytes) {
  if (CurrentId3TextRule() == Id3TextRule::Cp932) return text::FromCp932(bytes);
  // The Latin-1 label is overridden only when the mislabelling check names a real encoding.
  if (const std::optional<text::OutsideEncoding> real = text::MislabelledEncoding(bytes))
    return text::DecodeAs(bytes, *real);
  return QString::fromLatin1(bytes);
}

}  // namespace qrv::id3
