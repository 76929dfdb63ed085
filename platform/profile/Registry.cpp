// Registry of values answered by platform services, looked up by root, key path and name.
#include "platform/profile/Registry.h"

#include <QMutex>
#include <map>
#include <tuple>

#include "platform/text/NulTrim.h"

namespace qrv::profile {
namespace {

using Key = std::tuple<RegRoot, QString, QString>;

// One process-wide map from a lowercased (root, key path, value name) triple to the function that
// answers it; the mutex guards the map only, never the answer calls.
struct Table {
  QMutex mutex;
  std::map<Key, std::function<QString()>> answers;
};

// A function-local static, so the table is built on its first use from whichever thread comes
// first.
Table& TheTable() {
  static Table table;
  return table;
}

// Lowercasing both texts is what makes lookups ignore case: "Software\X" and "SOFTWARE\x" give the
// same key, while the root is compared as it is.
Key MakeKey(RegRoot root, const QString& keyPath, const QString& valueName) {
  return {root, keyPath.toLower(), valueName.toLower()};
}

constexpr qsizetype kValueLimit = 512;

}  // namespace

QString RegTextRead(RegRoot root, const QString& keyPath, const QString& valueName) {
  std::function<QString()> answer;
  {
    Table& t = TheTable();
    QMutexLocker lock(&t.mutex);
    const auto it = t.answers.find(MakeKey(root, keyPath, valueName));
    if (it == t.answers.end()) return {};
    // The answer is copied out and called after the lock is gone, so an answer that itself reads
    // or provides a value does not wait on this non-recursive mutex.
    answer = it->second;
  }
  return text::NulTrim(answer()).left(kValueLimit);
}

void RegValueProvide(RegRoot root, const QString& keyPath, const QString& valueName,
                     std::function<QString()> answer) {
  Table& t = TheTable();
  QMutexLocker lock(&t.mutex);
  const Key key = MakeKey(root, keyPath, valueName);
  // An empty function erases the entry, after which reads give empty as for a key never provided;
  // a non-empty one replaces any earlier answer for the key.
  if (answer)
    t.answers[key] = std::move(answer);
  else
    t.answers.erase(key);
}

}  // namespace qrv::profile
