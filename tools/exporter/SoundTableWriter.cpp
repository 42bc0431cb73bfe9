/*
 * Generates the header and source text of one class per sound table, with a constructor that
 * registers the table's sounds and then defines its patterns. soundTableCode() collects the
 * classes of the whole file in one body before wrapping it, so a mistake in any table throws and
 * yields no code at all.
 */
#include "exporter/SoundTableWriter.h"

#include "exporter/ContentFile.h"
#include "exporter/Names.h"

#include <set>

namespace quorvane::exporter {
namespace {

// Registrations and definitions are gathered apart, so that every registerSound() call precedes
// the first defineSounds(). With patterns "a" for x and y, and "b" for y, the constructor
// registers x and y once each, then defines a and b.
std::string constructorBody(const std::filesystem::path& file, const Entry& table) {
    std::set<std::string> registered;
    std::string registrations;
    std::string definitions;
    for (const Entry& pattern : table.children) {
        std::vector<std::string> sounds;
        for (const auto& sound : splitWords(pattern.value)) {
            if (!isIdentifier(sound)) {
                throw ContentError(file, pattern.line, "'" + sound + "' is not the name of a sound");
            }
            sounds.push_back(stringLiteral(sound));
            // insert() reports false for a sound that an earlier pattern registered; it still
            // joins this pattern's list.
            if (registered.insert(sound).second) {
                registrations += "    registerSound(" + sounds.back() + ");\n";
            }
        }
        if (sounds.empty()) {
            throw ContentError(file, pattern.line, pattern.key + " names no sound");
        }
        definitions += "    defineSounds(" + stringLiteral(pattern.key) + ", {" + commaSeparated(sounds) + "});\n";
    }
    return registrations + "\n" + definitions;
}

} // namespace

GeneratedCode soundTableCode(const std::filesystem::path& file) {
    GeneratedCode body;
    for (const Entry& table : readContentFile(file)) {
        const std::string& name = table.key;
        if (!isIdentifier(name) || table.children.empty()) {
            throw ContentError(file, table.line, name + ": expected a table's name with its patterns beneath it");
        }
        body.header += "\nclass " + name + " final : public ExporterSupportSound {\npublic:\n    ";
        body.header += name + "();\n};\n";
        body.source += "\n" + name + "::";
        body.source += name + "() {\n" + constructorBody(file, table) + "}\n";
    }
    return wrapInFiles(file, {"#include \"export/ExporterSupportSound.h\"\n", ""}, body);
}

} // namespace quorvane::exporter
