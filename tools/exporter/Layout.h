// Reads the layout file that says where a scene file's objects are, and holds it against the scene file.
#pragma once

#include "exporter/Scene.h"

#include <map>
#include <string>
#include <vector>

namespace quorvane::exporter {

/// Where an object is, in document coordinates. A polygon's rectangle is its bounding box; a container has no size.
struct Place {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    /// The pivot and the polygon's x, y pairs are measured from the rectangle's top left corner.
    double pivotX = 0;
    double pivotY = 0;
    std::vector<double> points;
};

/// Document name, then object name. Documents without art are absent.
using Layout = std::map<std::string, std::map<std::string, Place>>;

/// A missing file is an empty layout. Every disagreement with the scene adds a line to `problems`.
Layout readLayout(const Scene& scene, const std::filesystem::path& file, std::vector<std::string>& problems);

} // namespace quorvane::exporter
