/*
 * Reads and writes whole files as raw bytes and reports failure by throwing an error that names
 * the file. Dependency rules go through the same compare-then-write step as other output.
 */
#include "exporter/Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quorvane::exporter {
namespace {

std::string escapedForMake(const std::filesystem::path& path) {
    std::string escaped;
    for (const char letter : path.string()) {
        if (letter == ' ' || letter == '#') {
            escaped += '\\';
        } else if (letter == '$') {
            escaped += '$';
        }
        escaped += letter;
    }
    return escaped;
}

} // namespace

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    std::ostringstream bytes;
    // An empty file sets the fail state of bytes here, yet str() still returns the empty text.
    bytes << stream.rdbuf();
    return bytes.str();
}

void writeIfChanged(const std::filesystem::path& file, const std::string& bytes) {
    if (std::filesystem::exists(file) && readFile(file) == bytes) {
        return;
    }
    // The absolute path gives even a bare file name a parent directory to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closing flushes the rest, so only the check after it catches a late write error.
    stream.close();
    if (!stream) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

void writeDependencies(const std::filesystem::path& file, const std::filesystem::path& output,
                       const std::vector<std::filesystem::path>& inputs) {
    std::string rule = escapedForMake(output) + ":";
    for (const auto& input : inputs) {
        rule += " \\\n  " + escapedForMake(input);
    }
    writeIfChanged(file, rule + "\n");
}

} // namespace quorvane::exporter
