// A YAML file below content/, seen as ordered entries that know their line, so that every complaint can name it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvane::exporter {

/// Either `key: value`, or a key with entries beneath it.
struct Entry {
    std::string key;
    std::string value;
    std::vector<Entry> children;
    int line = 0;
};

class ContentError : public std::runtime_error {
public:
    ContentError(const std::filesystem::path& file, int line, const std::string& reason);
};

std::vector<Entry> readContentFile(const std::filesystem::path& file);

} // namespace quorvane::exporter
