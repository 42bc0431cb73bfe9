/*
 * Loads a YAML file and turns its nested maps recursively into entries that keep the order of the
 * file. Both YAML's own failures and a node of the wrong shape travel as YAML::Exception until
 * readContentFile adds the file name and rethrows them as ContentError.
 */
#include "exporter/ContentFile.h"

#include "exporter/Files.h"

#include <yaml-cpp/yaml.h>

namespace quorvane::exporter {
namespace {

std::vector<Entry> entriesOf(const YAML::Node& node) {
    if (!node.IsMap()) {
        throw YAML::Exception(node.Mark(), "expected lines of the form 'name: words'");
    }
    std::vector<Entry> entries;
    for (const auto& pair : node) {
        Entry& entry = entries.emplace_back();
        entry.key = pair.first.as<std::string>();
        // yaml-cpp counts lines from zero.
        entry.line = pair.first.Mark().line + 1;
        if (pair.second.IsScalar()) {
            entry.value = pair.second.Scalar();
        } else if (!pair.second.IsNull()) {
            // A key with nothing after it keeps an empty value and no children; a sequence is
            // rejected by the recursive call.
            entry.children = entriesOf(pair.second);
        }
    }
    return entries;
}

} // namespace

ContentError::ContentError(const std::filesystem::path& file, int line, const std::string& reason)
    : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + reason) {}

std::vector<Entry> readContentFile(const std::filesystem::path& file) {
    try {
        return entriesOf(YAML::Load(readFile(file)));
    } catch (const YAML::Exception& error) {
        throw ContentError(file, error.mark.line + 1, error.msg);
    }
}

} // namespace quorvane::exporter
