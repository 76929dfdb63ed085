// Runs a test case as a user without privileges, so that the file permissions it sets stop its
// own writes and reads as they stop a user's.
#pragma once

namespace qrv::test {

// For root (for whom no file mode locks anything): runs the current case again in a copy of this
// test program under a throwaway user id (setpriv, from util-linux), in a folder of that user's,
// and makes its result this case's result; returns true, and the caller returns at once. For
// any other user: returns false, and the case goes on here.
//
//   if (test::RanUnprivileged()) return;
//
// The case must set up everything it needs itself (made files, not files of the build tree).
bool RanUnprivileged();

}  // namespace qrv::test
