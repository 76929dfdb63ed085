// What the benchmarks measure of their own process: CPU time, the CPU share while the Qt event
// loop runs, and the peak resident memory.
#pragma once

namespace qrv::bench {

// CPU seconds (user and system, all threads) the process has used so far.
double CpuSeconds();

// Peak resident memory of the process so far, in KiB.
long PeakRssKiB();

// Runs the event loop of the QCoreApplication for `seconds`, polling every few milliseconds as a
// player's loop would; returns the share of one core the process used meanwhile, in percent.
double EventLoopCpuShare(int seconds);

}  // namespace qrv::bench
