// Pieces of C++ text that every generated file needs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::exporter {

struct GeneratedCode {
    std::string header;
    std::string source;
};

/// Wraps declarations and definitions into a pair of files, `<stem of the content file>.h` and `.cpp`.
GeneratedCode wrapInFiles(const std::filesystem::path& contentFile, const GeneratedCode& includes,
                          const GeneratedCode& body);

/// A string literal that holds exactly these bytes.
std::string stringLiteral(std::string_view bytes);

std::string commaSeparated(const std::vector<std::string>& items, std::string_view prefix = "");

} // namespace quorvane::exporter
