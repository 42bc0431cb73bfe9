// Whole-file input and output for the exporter.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvane::exporter {

std::string readFile(const std::filesystem::path& file);

/// Leaves a file that already holds these bytes untouched, so that nothing that depends on it is rebuilt.
void writeIfChanged(const std::filesystem::path& file, const std::string& bytes);

/// Tells the build which files and directories the output was made from.
void writeDependencies(const std::filesystem::path& file, const std::filesystem::path& output,
                       const std::vector<std::filesystem::path>& inputs);

} // namespace quorvane::exporter
