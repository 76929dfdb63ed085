// Result codes of the command-string device layer and their Japanese texts.
#pragma once

#include <QString>

namespace qrv::mci {

// 0 is success; the other values follow the numbering callers of a command-string interface
// expect (256 and up), with this layer's own codes from 512.
enum Error : int {
  kOk = 0,
  kInvalidDeviceId = 257,
  kUnrecognizedKeyword = 259,
  kUnrecognizedCommand = 261,
  kHardware = 262,
  kInvalidDeviceName = 263,
  kOutOfMemory = 264,
  kDeviceOpen = 265,
  kCannotLoadDriver = 266,
  kMissingCommandString = 267,
  kParamOverflow = 268,
  kMissingStringArgument = 269,
  kBadInteger = 270,
  kMissingParameter = 273,
  kUnsupportedFunction = 274,
  kFileNotFound = 275,
  kDeviceNotReady = 276,
  kInternal = 277,
  kExtensionNotFound = 281,
  kOutOfRange = 282,
  kFlagsNotCompatible = 284,
  kDuplicateAlias = 289,
  kBadConstant = 290,
  kMissingDeviceName = 292,
  kBadTimeFormat = 293,
  kNoClosingQuote = 294,
  kDuplicateFlags = 295,
  kInvalidFile = 296,
  kFilenameRequired = 304,
  kExtraCharacters = 305,
  kDeviceNotInstalled = 306,
  kNoWindow = 346,
  kCreateWindow = 347,
  kFileRead = 348,
  kNoSoundFont = 512,
  kDataTrack = 513,
  kWrongThread = 514,
};

// The text for `code`; a code this layer does not know gets a general text.
QString ErrorText(int code);

// True when ErrorText(code) is a text of its own (not the general one).
bool IsKnownError(int code);

}  // namespace qrv::mci
