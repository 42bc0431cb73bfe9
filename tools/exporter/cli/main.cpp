// The exporter's command line. The build runs it through cmake/Exporter.cmake.

#include "exporter/Art.h"
#include "exporter/DocumentWriter.h"
#include "exporter/Files.h"
#include "exporter/PackageWriter.h"
#include "exporter/SceneReader.h"
#include "exporter/SoundTableWriter.h"

#include <cstdlib>
#include <iostream>
#include <span>

namespace quorvane::exporter {
namespace {

namespace fs = std::filesystem;

// The operand counts here must agree with those that run() accepts.
constexpr std::string_view USAGE = R"(usage:
  exporter --check SCENE_FILE ART_DIRECTORY
  exporter --documents SCENE_FILE ART_DIRECTORY OUTPUT_DIRECTORY
  exporter --sounds SOUND_FILE OUTPUT_DIRECTORY
  exporter --package NAME ZIP_FILE DEPENDENCY_FILE [SCENE_FILE ART_DIRECTORY]...
)";

/// Returns the path of the source file.
fs::path writeCode(const GeneratedCode& code, const fs::path& contentFile, const fs::path& directory) {
    fs::path file = directory / contentFile.filename();
    // replace_extension() changes the path itself, so the second call starts from the .h path and
    // leaves the .cpp path to be returned. For "hall.txt" that gives hall.h and hall.cpp in the
    // output directory.
    writeIfChanged(file.replace_extension(".h"), code.header);
    writeIfChanged(file.replace_extension(".cpp"), code.source);
    return file;
}

// Writes no files. A mistake in the scene file throws from readScene() before anything is printed,
// while a document that the art's layout lacks is merely reported.
void check(const fs::path& sceneFile, const fs::path& artDirectory) {
    const Scene scene = readScene(sceneFile);
    const Art art = readArt(scene, artDirectory);
    for (const Document& document : scene.documents) {
        std::cout << document.name << (art.layout.contains(document.name) ? ": agrees\n" : ": no art yet\n");
    }
}

void exportDocuments(const fs::path& sceneFile, const fs::path& artDirectory, const fs::path& outputDirectory) {
    const Scene scene = readScene(sceneFile);
    const Art art = readArt(scene, artDirectory);
    const fs::path source = writeCode(documentCode(scene, art), sceneFile, outputDirectory);
    // The dependency file lies beside the source and keeps its full name, as in hall.cpp.d.
    writeDependencies(source.string() + ".d", source, art.inputs);
}

void exportPackage(const std::string& name, const fs::path& zipFile, const fs::path& dependencyFile,
                   std::span<const std::string> scenesAndArt) {
    std::set<fs::path> files;
    std::vector<fs::path> inputs;
    // The span alternates between scene file and art directory. Its length must be even, or the
    // last step would read past the end; run() sees to that.
    for (std::size_t pair = 0; pair < scenesAndArt.size(); pair += 2) {
        const Scene scene = readScene(scenesAndArt[pair]);
        const Art art = readArt(scene, scenesAndArt[pair + 1]);
        // The set keeps a file that several scenes use from being listed twice, and its order does
        // not depend on the order of the pairs.
        files.merge(filesOfPackage(scene, art, name));
        inputs.insert(inputs.end(), art.inputs.begin(), art.inputs.end());
    }
    writeIfChanged(zipFile, zipOf(files));
    writeDependencies(dependencyFile, zipFile, inputs);
}

// Returns false only for an unknown mode or a wrong number of operands, which makes main() print
// the usage. Failures in the work itself leave as exceptions.
bool run(const std::string& mode, std::span<const std::string> operands) {
    if (mode == "--check" && operands.size() == 2) {
        check(operands[0], operands[1]);
    } else if (mode == "--documents" && operands.size() == 3) {
        exportDocuments(operands[0], operands[1], operands[2]);
    } else if (mode == "--sounds" && operands.size() == 2) {
        writeCode(soundTableCode(operands[0]), operands[0], operands[1]);
    } else if (mode == "--package" && operands.size() >= 3 && operands.size() % 2 == 1) {
        exportPackage(operands[0], operands[1], operands[2], operands.subspan(3));
    } else {
        return false;
    }
    return true;
}

} // namespace
} // namespace quorvane::exporter

int main(int argumentCount, char** argumentValues) {
    try {
        const std::span values(argumentValues, static_cast<std::size_t>(argumentCount));
        const std::vector<std::string> arguments(values.begin(), values.end());
        // The size is checked first because arguments[1] must exist. subspan(2) drops the
        // program's name and the mode, and is empty when no operand follows.
        if (arguments.size() > 1 && quorvane::exporter::run(arguments[1], std::span(arguments).subspan(2))) {
            return EXIT_SUCCESS;
        }
        std::cerr << quorvane::exporter::USAGE;
    } catch (const std::exception& error) {
        // An exception prints only its own message, not the usage, and then ends in the same
        // failure status, which tells the build to stop.
        std::cerr << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
