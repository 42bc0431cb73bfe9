// How the benchmarks read the clock, the memory and the processor time, and how they hand on what they measured.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace measures {

/// The steady clock, in seconds. It is the clock of the program that starts the benchmarks, too.
double now();
/// In bytes.
std::int64_t residentMemory();
/// User and system time of the whole process, every thread included, in seconds.
double cpuSeconds();

/// The middle value; for an even count, the upper of the two middle ones. 0 for none.
double median(std::vector<double> values);

/// One line of `name value` on standard output, at once.
void report(const std::string& name, double value);

} // namespace measures
