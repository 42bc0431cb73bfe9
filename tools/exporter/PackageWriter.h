// Packs pictures into the zip that SwfPackage reads.
#pragma once

#include "exporter/Art.h"
#include "exporter/Scene.h"

#include <filesystem>
#include <set>
#include <string>

namespace quorvane::exporter {

std::set<std::filesystem::path> filesOfPackage(const Scene& scene, const Art& art, const std::string& package);

/// The same files always give the same bytes. No files give no bytes.
std::string zipOf(const std::set<std::filesystem::path>& files);

} // namespace quorvane::exporter
