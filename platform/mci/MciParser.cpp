// Reads a command string into an MciCommand.
#include "platform/mci/MciParser.h"

#include <QList>
#include <initializer_list>

#include "platform/mci/DeviceKind.h"
#include "platform/mci/MciErrors.h"
#include "platform/mci/MciTokenizer.h"

namespace qrv::mci {
namespace {

// The words after the device name, read front to back.
class Words {
 public:
  // Holds a reference to the token list, so the list must outlive it; `from` is the index of the
  // first word after the verb and device name, which is 2 in every caller here.
  Words(const QList<Token>& tokens, qsizetype from) : tokens_(tokens), at_(from) {}

  bool AtEnd() const { return at_ >= tokens_.size(); }
  const Token& Peek() const { return tokens_[at_]; }

  // Consumes the keyword sequence when the next words match it (case-insensitively).
  bool Take(std::initializer_list<const char*> keywords) {
    // Matching runs on a copy of the position, so a partial match such as "time" without "format"
    // consumes nothing and the next keyword test starts at the same word. A quoted token never
    // matches a keyword.
    qsizetype i = at_;
    for (const char* keyword : keywords) {
      if (i >= tokens_.size() || tokens_[i].Quoted() ||
          tokens_[i].text.compare(QLatin1String(keyword), Qt::CaseInsensitive) != 0)
        return false;
      ++i;
    }
    at_ = i;
    return true;
  }

  // The next word as a value; false when there is none.
  bool Value(QString* value) {
    // Takes the next token whatever it is, so "alias wait" sets the alias to "wait".
    if (AtEnd()) return false;
    *value = tokens_[at_++].text;
    return true;
  }

 private:
  const QList<Token>& tokens_;
  qsizetype at_;
};

// A decimal number of at most 18 digits.
bool ParseNumber(const QString& text, qint64* value) {
  // The 18-digit cap keeps the result below 10^18, under the qint64 maximum, so the accumulation
  // cannot overflow; signs and blanks are refused, so "-5" fails.
  if (text.isEmpty() || text.size() > 18) return false;
  qint64 result = 0;
  for (QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    result = result * 10 + (c.unicode() - '0');
  }
  *value = result;
  return true;
}

// Sets a flag that may appear once.
bool Once(bool* seen) {
  if (*seen) return false;
  *seen = true;
  return true;
}

// The order of checks decides the error: a repeated keyword gives kDuplicateFlags even when its
// value is missing, and a missing word is reported before a non-numeric one. `*out` is left
// untouched on any error.
int NumberValue(Words* words, bool* seen, std::optional<qint64>* out) {
  if (!Once(seen)) return kDuplicateFlags;
  QString text;
  if (!words->Value(&text)) return kMissingParameter;
  qint64 value = 0;
  if (!ParseNumber(text, &value)) return kBadInteger;
  *out = value;
  return kOk;
}

int ParseOpenElement(const Token& first, MciCommand* command) {
  OpenParams& open = command->open;
  // Bare() is the part before any quote, so a '!' inside a quoted file name does not split it; for
  // cdaudio!"x" the bang is found in "cdaudio!", and the same index holds for `text`, whose quoted
  // part starts after it.
  const qsizetype bang = first.Bare().indexOf(QLatin1Char('!'));
  if (bang >= 0) {  // device!element
    // "CDAudio!D:" gives the type "cdaudio" and the element "D:"; the element keeps its case.
    open.deviceType = first.text.left(bang).toLower();
    open.element = first.text.mid(bang + 1);
    if (!IsDeviceType(open.deviceType)) return kDeviceNotInstalled;
  } else if (!first.Quoted() && IsDeviceType(first.text.toLower())) {  // device type only
    open.deviceType = first.text.toLower();
  } else if (first.text.isEmpty()) {
    // Reached only by a quoted empty word, since the tokenizer never makes an empty bare token.
    return kFilenameRequired;  // "": no file has an empty name
  } else {
    open.element = first.text;
  }
  return kOk;
}

int ParseOpen(const QList<Token>& tokens, MciCommand* command) {
  // tokens[1] exists because ParseCommand refuses fewer than two tokens before calling this.
  if (const int error = ParseOpenElement(tokens[1], command)) return error;
  OpenParams& open = command->open;
  // When the element already named the type, a later "type" keyword is refused with
  // kFlagsNotCompatible, before the duplicate check, rather than compared with it.
  const bool typeFixed = !open.deviceType.isEmpty();
  bool seenType = false, seenAlias = false, seenParent = false, seenStyle = false;
  bool seenWait = false, seenShareable = false;
  Words words(tokens, 2);
  while (!words.AtEnd()) {
    int error = kOk;
    if (words.Take({"type"})) {
      if (typeFixed) return kFlagsNotCompatible;
      if (!Once(&seenType)) return kDuplicateFlags;
      QString type;
      if (!words.Value(&type)) return kMissingStringArgument;
      open.deviceType = type.toLower();
      if (!IsDeviceType(open.deviceType)) return kDeviceNotInstalled;
    } else if (words.Take({"alias"})) {
      if (!Once(&seenAlias)) return kDuplicateFlags;
      if (!words.Value(&open.alias)) return kMissingStringArgument;
      // "all" is kept free because close takes it in place of a name.
      if (open.alias.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
        return kInvalidDeviceName;
    } else if (words.Take({"parent"})) {
      error = NumberValue(&words, &seenParent, &open.parent);
    } else if (words.Take({"style"})) {
      error = NumberValue(&words, &seenStyle, &open.style);
    } else if (words.Take({"wait"})) {
      // wait and shareable are only checked for repetition; nothing records them.
      if (!Once(&seenWait)) return kDuplicateFlags;
    } else if (words.Take({"shareable"})) {
      if (!Once(&seenShareable)) return kDuplicateFlags;
    } else {
      return kUnrecognizedKeyword;
    }
    // The window check below runs after all words are read, so "style 1 type waveaudio" fails like
    // "type waveaudio style 1", while a plain file with no type passes it.
    if (error != kOk) return error;
  }
  // Window parameters belong to the video device only.
  if ((open.parent || open.style) && !open.deviceType.isEmpty() &&
      open.deviceType != QLatin1String(kAviVideo))
    return kFlagsNotCompatible;
  // The device name is the alias when one was given, else the element word as written: "open a.wav
  // alias snd" names the device "snd", "open a.wav" names it "a.wav".
  command->device = open.alias.isEmpty() ? tokens[1].text : open.alias;
  return kOk;
}

// from and to may come in either order, each once; their values are kept as raw text and are not
// checked as positions here.
int ParsePlay(Words* words, MciCommand* command) {
  while (!words->AtEnd()) {
    std::optional<QString>* target = nullptr;
    if (words->Take({"from"})) {
      target = &command->from;
    } else if (words->Take({"to"})) {
      target = &command->to;
    } else {
      return kUnrecognizedKeyword;
    }
    // "play x from 1 from 2" fails with kDuplicateFlags before the second value is read.
    if (target->has_value()) return kDuplicateFlags;
    QString value;
    if (!words->Value(&value)) return kMissingParameter;
    *target = value;
  }
  return kOk;
}

int ParseSeek(Words* words, MciCommand* command) {
  // "seek x" alone gives kMissingParameter, while "seek x start" gives kUnrecognizedKeyword
  // because "to" is required.
  if (!words->Take({"to"})) return words->AtEnd() ? kMissingParameter : kUnrecognizedKeyword;
  if (words->Take({"start"})) {
    command->seekTarget = SeekTarget::Start;
  } else if (words->Take({"end"})) {
    command->seekTarget = SeekTarget::End;
  } else if (!words->Value(&command->seekTo)) {
    return kMissingParameter;
  }
  // The result is ignored: the trailing wait is optional, and anything else is caught by the end
  // check.
  words->Take({"wait"});
  return words->AtEnd() ? kOk : kUnrecognizedKeyword;
}

int ParseStep(Words* words, MciCommand* command) {
  bool seenBy = false, seenReverse = false;
  while (!words->AtEnd()) {
    // "wait" may appear anywhere in the loop, any number of times.
    if (words->Take({"by"})) {
      std::optional<qint64> frames;
      // On success NumberValue has set `frames`, so the dereference below always has a value; a
      // repeated "by" fails through seenBy.
      if (const int error = NumberValue(words, &seenBy, &frames)) return error;
      command->stepFrames = *frames;
    } else if (words->Take({"reverse"})) {
      if (!Once(&seenReverse)) return kDuplicateFlags;
      command->reverse = true;
    } else if (words->Take({"wait"})) {
    } else {
      return kUnrecognizedKeyword;
    }
  }
  return kOk;
}

int ParseSet(Words* words, MciCommand* command) {
  while (!words->AtEnd()) {
    // "time format" must come as two words; "time" alone falls through to kUnrecognizedKeyword.
    if (words->Take({"time", "format"})) {
      // The field itself detects the repeat, since ParseCommand resets the command before parsing.
      if (command->timeFormat) return kDuplicateFlags;
      if (words->Take({"ms"}) || words->Take({"milliseconds"})) {
        command->timeFormat = TimeFormat::Milliseconds;
      } else if (words->Take({"tmsf"})) {
        command->timeFormat = TimeFormat::Tmsf;
      } else {
        // kMissingParameter when the command ends after "format", kBadTimeFormat for an unknown
        // word such as "frames".
        return words->AtEnd() ? kMissingParameter : kBadTimeFormat;
      }
    } else if (words->Take({"door"})) {
      if (command->doorOpen) return kDuplicateFlags;
      if (words->Take({"open"})) {
        command->doorOpen = true;
      } else if (words->Take({"closed"})) {
        command->doorOpen = false;
      } else {
        return words->AtEnd() ? kMissingParameter : kBadConstant;
      }
    } else if (words->Take({"wait"})) {
    } else {
      return kUnrecognizedKeyword;
    }
  }
  // A set with only "wait", or with nothing after the name, sets neither and fails with
  // kMissingParameter.
  return command->timeFormat || command->doorOpen ? kOk : kMissingParameter;
}

int ParseStatusItem(Words* words, MciCommand* command) {
  struct Item {
    std::initializer_list<const char*> words;
    StatusItem item;
  };
  // Entries are tried in order with Take, so a multiword item needs all its words: "number of"
  // without "tracks" matches nothing.
  static const Item kItems[] = {
      {{"mode"}, StatusItem::Mode},
      {{"length"}, StatusItem::Length},
      {{"position"}, StatusItem::Position},
      {{"number", "of", "tracks"}, StatusItem::NumberOfTracks},
      {{"media", "present"}, StatusItem::MediaPresent},
      {{"current", "track"}, StatusItem::CurrentTrack},
      {{"type"}, StatusItem::Type},
  };
  for (const Item& item : kItems) {
    if (words->Take(item.words)) {
      command->item = item.item;
      return kOk;
    }
  }
  return words->AtEnd() ? kMissingParameter : kUnrecognizedKeyword;
}

int ParseStatus(Words* words, MciCommand* command) {
  if (const int error = ParseStatusItem(words, command)) return error;
  // Only length, position and type take "track <n>"; after any other item a "track" word is left
  // over and fails the end check.
  const bool takesTrack = command->item == StatusItem::Length ||
                          command->item == StatusItem::Position ||
                          command->item == StatusItem::Type;
  if (takesTrack && words->Take({"track"})) {
    QString text;
    qint64 track = 0;
    if (!words->Value(&text)) return kMissingParameter;
    if (!ParseNumber(text, &track)) return kBadInteger;
    // Track numbers run from 1 to 99: "track 0" and "track 100" give kOutOfRange, while "track x"
    // gives kBadInteger.
    if (track < 1 || track > 99) return kOutOfRange;
    command->track = static_cast<int>(track);
  }
  // type needs its track: "status x type" fails with kMissingParameter.
  if (command->item == StatusItem::Type && !command->track) return kMissingParameter;
  words->Take({"wait"});
  return words->AtEnd() ? kOk : kUnrecognizedKeyword;
}

// Commands whose only optional word is "wait" (and play-like ones, which take none).
int ParseSimple(Words* words, bool waitAllowed) {
  // resume passes false, so even "wait" is refused after it.
  if (waitAllowed) words->Take({"wait"});
  return words->AtEnd() ? kOk : kUnrecognizedKeyword;
}

bool ReadVerb(const Token& token, Verb* verb) {
  struct Entry {
    const char* word;
    Verb verb;
  };
  static const Entry kVerbs[] = {
      {"open", Verb::Open},   {"close", Verb::Close},   {"play", Verb::Play}, {"stop", Verb::Stop},
      {"pause", Verb::Pause}, {"resume", Verb::Resume}, {"seek", Verb::Seek}, {"step", Verb::Step},
      {"set", Verb::Set},     {"status", Verb::Status},
  };
  if (token.Quoted()) return false;
  for (const Entry& entry : kVerbs) {
    if (token.text.compare(QLatin1String(entry.word), Qt::CaseInsensitive) == 0) {
      *verb = entry.verb;
      return true;
    }
  }
  return false;
}

}  // namespace

int ParseCommand(const QString& text, MciCommand* command) {
  *command = MciCommand{};
  // Text after the first NUL is dropped: "close a", a NUL, then "junk" tokenizes as "close a".
  const qsizetype nul = text.indexOf(QChar(0));
  QList<Token> tokens;
  if (const int error = Tokenize(nul >= 0 ? text.left(nul) : text, &tokens)) return error;
  if (tokens.isEmpty()) return kMissingCommandString;
  // The verb is checked before the device, so "close" alone gives kMissingDeviceName, and an empty
  // or blank string gives kMissingCommandString.
  if (!ReadVerb(tokens[0], &command->verb)) return kUnrecognizedCommand;
  if (tokens.size() < 2) return kMissingDeviceName;
  // Only the element of open may be quoted: a quote anywhere else is refused here.
  for (qsizetype i = 2; i < tokens.size(); ++i)
    if (tokens[i].Quoted()) return kUnrecognizedKeyword;
  // open is dispatched before the quoted-name check because its element at tokens[1] may be
  // quoted; quotes from index 2 on were already refused above.
  if (command->verb == Verb::Open) return ParseOpen(tokens, command);
  if (tokens[1].Quoted()) return kInvalidDeviceName;
  command->device = tokens[1].text;

  Words words(tokens, 2);
  switch (command->verb) {
    case Verb::Play:
      return ParsePlay(&words, command);
    case Verb::Seek:
      return ParseSeek(&words, command);
    case Verb::Step:
      return ParseStep(&words, command);
    case Verb::Set:
      return ParseSet(&words, command);
    case Verb::Status:
      return ParseStatus(&words, command);
    case Verb::Resume:
      return ParseSimple(&words, false);
    default:
      return ParseSimple(&words, true);
  }
}

}  // namespace qrv::mci
