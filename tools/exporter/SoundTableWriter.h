// Turns a sound file into one class for each of its tables.
#pragma once

#include "exporter/Code.h"

#include <filesystem>

namespace quorvane::exporter {

/// Throws a ContentError at the first mistake.
GeneratedCode soundTableCode(const std::filesystem::path& file);

} // namespace quorvane::exporter
