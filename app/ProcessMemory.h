#pragma once
// The process's peak resident memory, in kilobytes, as Linux keeps it; and a
// way to start the peak afresh, so that each stretch of a long run is measured
// on its own. Elsewhere both answer nothing and do nothing.
namespace ProcessMemory {

long PeakResidentKb();
void RestartPeak();

}  // namespace ProcessMemory
