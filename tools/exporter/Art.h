// The art of one scene file: its layout and its picture files, found to agree with it.
#pragma once

#include "exporter/Layout.h"
#include "exporter/Scene.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quorvane::exporter {

struct PictureFiles {
    std::filesystem::path colour;
    /// Empty when the picture has no mask.
    std::filesystem::path mask;
};

struct Art {
    Layout layout;
    /// By asset id; holds the pictures of the documents that are laid out.
    std::map<std::string, PictureFiles> pictures;
    /// The files and directories whose change would change this art.
    std::vector<std::filesystem::path> inputs;
};

/// Throws one error that lists every disagreement between the scene and the directory, a line for each.
Art readArt(const Scene& scene, const std::filesystem::path& directory);

} // namespace quorvane::exporter
