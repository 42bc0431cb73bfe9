// Turns a scene file into one class for each of its documents. The header does not depend on the art.
#pragma once

#include "exporter/Art.h"
#include "exporter/Code.h"
#include "exporter/Scene.h"

namespace quorvane::exporter {

GeneratedCode documentCode(const Scene& scene, const Art& art);

} // namespace quorvane::exporter
