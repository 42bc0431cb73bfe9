// Reads a scene file; docs/content.md gives the syntax.
#pragma once

#include "exporter/Scene.h"

namespace quorvane::exporter {

/// Throws a ContentError at the first mistake.
Scene readScene(const std::filesystem::path& file);

} // namespace quorvane::exporter
