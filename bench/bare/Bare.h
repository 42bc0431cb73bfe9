// What the yardsticks share: reading pictures out of a package and decoding them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bare {

using Bytes = std::vector<std::uint8_t>;

struct Entry {
    std::string name;
    Bytes bytes;
};

/// Every entry of the zip, in the order of the archive. Throws when it cannot be read.
std::vector<Entry> readZip(const std::string& path);
Bytes readEntry(const std::string& zip, const std::string& name);

/// A JPEG as RGBA, and its size.
struct Picture {
    int width = 0;
    int height = 0;
    Bytes rgba;
};
Picture decodeJpeg(const Bytes& file);

int window(const std::vector<std::string>& arguments);
int zoom(const std::vector<std::string>& arguments);
int decode(const std::vector<std::string>& arguments);
int fsync(const std::vector<std::string>& arguments);
int music(const std::vector<std::string>& arguments);

} // namespace bare
