/*
 * Writes the C++ classes of a scene's documents into two streams, one for the header and one for
 * the source. Picture constants come first in the source because the constructors after them use
 * those names. Each document's collections are computed once and given to both declare and define,
 * which must walk objects, lists and lists of lists in the same order.
 */
#include "exporter/DocumentWriter.h"

#include "exporter/Collections.h"
#include "exporter/FactoryCall.h"
#include "exporter/Files.h"

#include <set>
#include <sstream>

namespace quorvane::exporter {
namespace {

// Members are built in the order of their declaration, so the private hit areas have to stand among the others.
void declare(std::ostream& out, const Document& document, const Collections& collections) {
    out << "\nclass " << document.name << " final : public IDocument {\npublic:\n";
    out << "    explicit " << document.name << "(IPackage* package = nullptr);\n\n";
    for (const Object& object : document.objects) {
        const std::string member =
            (object.kind == Kind::Text ? "ExporterTextField& " : "InteractiveSprite& ") + object.name;
        // A hit area is made private on its own line and public access is restored at once, which
        // leaves the declaration order as it is in document.objects.
        out << (object.isHitArea() ? "    private: " + member + "; public:\n" : "    " + member + ";\n");
    }
    for (const auto& [name, members] : collections.ofObjects) {
        out << "    const SpriteList " << name << ";\n";
    }
    for (const auto& [name, members] : collections.ofLists) {
        out << "    const SpriteLists " << name << ";\n";
    }
    out << "};\n";
}

// Writes the constructor. An object's initialiser names its parent's reference member, so a parent
// has to stand before its children in document.objects. Lists take the addresses of objects, as in
// lockCollection{&lock1, &lock2}, and lists of lists name the lists, so each group relies on the
// one before it.
void define(std::ostream& out, const Document& document, const Collections& collections, const Layout& layout) {
    const char* next = ",\n      ";
    out << "\n" << document.name << "::" << document.name << "(IPackage* package)\n";
    out << "    : IDocument(" << stringLiteral(document.name) << ", package)";
    for (const Object& object : document.objects) {
        out << next << object.name << "(" << factoryCall(document, object, layout) << ")";
    }
    for (const auto& [name, members] : collections.ofObjects) {
        out << next << name << "{" << commaSeparated(members, "&") << "}";
    }
    for (const auto& [name, members] : collections.ofLists) {
        out << next << name << "{" << commaSeparated(members) << "}";
    }
    out << " {\n";
    for (const Object& object : document.objects) {
        if (object.isHitArea()) {
            // Done in the constructor's body, where both the owner and the hit area are already
            // bound, whichever was declared first.
            out << "    " << object.owner << ".setHitArea(&" << object.name << ");\n";
        }
        if (object.shared) {
            out << "    sharedSprites.push_back(&" << object.name << ");\n";
        }
    }
    out << "}\n";
}

std::string embeddedFile(const std::filesystem::path& file) {
    if (file.empty()) {
        return "{}";
    }
    const std::string bytes = readFile(file);
    // The size is written beside the literal because picture bytes can include zeros, at which a
    // reader of a plain C string would stop.
    return "{" + stringLiteral(bytes) + ", " + std::to_string(bytes.size()) + "}";
}

void embedPictures(std::ostream& out, const Scene& scene, const Art& art) {
    std::set<std::string> embedded;
    for (const Document& document : scene.documents) {
        for (const Object& object : document.objects) {
            // Objects in one or several documents can share an asset id; insert succeeds only for
            // the first, so the constant is defined once.
            if (object.isBuiltIn() && embedded.insert(object.assetId).second) {
                const auto found = art.pictures.find(object.assetId);
                // A picture that the art does not hold still gets its constant, with {} for both
                // colour and mask, so the constructors that name it have something to refer to.
                const PictureFiles files = found == art.pictures.end() ? PictureFiles() : found->second;
                out << "\nstatic const BuiltInPicture " << embeddedNameOf(object) << "(\n    ";
                out << embeddedFile(files.colour) << ",\n    " << embeddedFile(files.mask) << ");\n";
            }
        }
    }
}

} // namespace

GeneratedCode documentCode(const Scene& scene, const Art& art) {
    std::ostringstream header;
    std::ostringstream source;
    embedPictures(source, scene, art);
    for (const Document& document : scene.documents) {
        const Collections collections = collectionsOf(document);
        declare(header, document, collections);
        define(source, document, collections, art.layout);
    }
    const GeneratedCode includes{"#include \"export/ExporterTextField.h\"\n#include \"export/IDocument.h\"\n",
                                 "#include \"export/ExporterSupport.h\"\n"};
    return wrapInFiles(scene.file, includes, {header.str(), source.str()});
}

} // namespace quorvane::exporter
