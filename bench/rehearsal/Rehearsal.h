// The game in its window, put through the moments that the benchmarks measure, one after the other.
#pragma once

#include "runtime/Bytes.h"

namespace quorvane::bench {

/// Returns the exit status, once the whole round has been measured.
int rehearse(const Bytes& levelRecord, int entries);

} // namespace quorvane::bench
