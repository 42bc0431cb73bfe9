/*
 * Turns the entry tree of a scene file into a flat list of objects for each document. readScene()
 * gives a document's entry to a DocumentReader, which walks the tree recursively, hands parent,
 * package and number down in a Scope, and appends an object before its children. Entries under
 * "also" change objects that are already in the list. A second pass over the finished list then
 * checks owners and required settings and settles asset ids, in the order of the list, so a
 * picture can be reused only from an earlier object or document.
 */
#include "exporter/SceneReader.h"

#include "exporter/ContentFile.h"
#include "exporter/Names.h"
#include "exporter/Words.h"

#include <algorithm>
#include <span>

namespace quorvane::exporter {
namespace {

// A saved tap holds the object's index in one byte.
constexpr std::size_t MOST_OBJECTS = 255;

/// What an entry inherits from the entries around it.
struct Scope {
    std::string parent;
    std::string package;
    // The number of the nearest range around the entry, put into names and descriptions below it;
    // nothing outside of ranges.
    std::optional<int> number;
};

/// Reads one document and appends it to the scene.
class DocumentReader {
public:
    // The reference to the new document holds only while scene.documents does not grow, so one
    // reader must finish before the next is constructed.
    DocumentReader(Scene& scene, const std::string& name)
        : _scene(scene), _document(scene.documents.emplace_back(Document{name, {}})) {}

    void read(const Entry& entry, const std::string& package) {
        readEntries(entry.children, {.parent = "", .package = package, .number = std::nullopt});
        if (_document.objects.size() > MOST_OBJECTS) {
            throw ContentError(_scene.file, entry.line,
                               _document.name + " has more objects than a save can tell apart");
        }
        // This waits until all entries are read because an owner may be listed after its hit area,
        // and an "also" may still supply a package, key or style.
        for (Object& object : _document.objects) {
            complete(object);
        }
    }

private:
    [[noreturn]] void fail(int line, const std::string& objectName, const std::string& reason) const {
        throw ContentError(_scene.file, line, _document.name + "." + objectName + ": " + reason);
    }

    // The scope is a copy: a "package" entry affects the entries after it on this level and
    // whatever lies beneath them, but not the level above.
    void readEntries(const std::vector<Entry>& entries, Scope scope) {
        for (const Entry& entry : entries) {
            if (entry.key == "package") {
                scope.package = entry.value;
            } else if (entry.key == "also") {
                std::ranges::for_each(entry.children, [&](const Entry& addition) { readAddition(addition, scope); });
            } else if (const auto numbers = parseRange(entry.key.substr(entry.key.rfind(' ') + 1))) {
                for (const int number : *numbers) {
                    // The range itself makes no object: its children are read once for each number
                    // and keep the parent from outside.
                    readEntries(entry.children, {scope.parent, scope.package, number});
                }
            } else if (entry.key != "is" || scope.parent.empty()) {
                for (const auto& [name, number] : expandRanges(substituteNumber(entry.key, scope.number))) {
                    // A number from the name's own range takes precedence over one from an
                    // enclosing range.
                    readObject(entry, name, {scope.parent, scope.package, number ? number : scope.number});
                }
            }
        }
    }

    void readObject(const Entry& entry, const std::string& name, const Scope& scope) {
        Object object;
        // A leading underscore stands for the parent's name: "_bounds" beneath "door" becomes
        // "door_bounds", from which applyKind() derives the owner "door".
        object.name = name.starts_with('_') ? scope.parent + name : name;
        object.parent = scope.parent;
        object.package = scope.package;
        object.line = entry.line;
        if (!isIdentifier(object.name)) {
            fail(entry.line, object.name, "a name is a letter followed by letters, digits and underscores");
        }
        // Additions, owners and like= all look objects up by name and take the first match, so a
        // second object of the same name could never be reached.
        if (_document.find(object.name) != nullptr) {
            fail(entry.line, object.name, "listed twice");
        }

        const auto words = splitWords(substituteNumber(descriptionOf(entry), scope.number));
        try {
            // An empty description goes in as "", which matches no kind and throws. Past this
            // block there is therefore at least one word, as subspan(1) requires.
            applyKind(object, words.empty() ? "" : words.front());
        } catch (const std::invalid_argument& error) {
            fail(entry.line, object.name, error.what());
        }
        applyWords(object, std::span(words).subspan(1), entry.line);
        if (!entry.children.empty() && object.kind != Kind::Container) {
            fail(entry.line, object.name, "only a container holds other objects");
        }
        // The object goes in before its children, so a container precedes what it holds. The
        // recursion takes the name from the local copy, since the vector may reallocate meanwhile.
        _document.objects.push_back(object);
        readEntries(entry.children, {object.name, scope.package, scope.number});
    }

    static std::string descriptionOf(const Entry& entry) {
        if (entry.children.empty()) {
            return entry.value;
        }
        // An entry with children is a container unless an "is" among them says otherwise.
        const auto own = std::ranges::find(entry.children, "is", &Entry::key);
        return own == entry.children.end() ? "container" : own->value;
    }

    void applyWords(Object& object, std::span<const std::string> words, int line) const {
        try {
            for (const auto& word : words) {
                applyWord(object, word);
            }
        } catch (const std::invalid_argument& error) {
            fail(line, object.name, error.what());
        }
    }

    // The key lists the names to change and the value the words to add. The words come after the
    // object's own and so override them, but they cannot change its kind. Only objects read so far
    // are found.
    void readAddition(const Entry& entry, const Scope& scope) {
        for (const auto& pattern : splitWords(substituteNumber(entry.key, scope.number))) {
            for (const auto& [name, number] : expandRanges(pattern)) {
                const auto words = splitWords(substituteNumber(entry.value, number ? number : scope.number));
                for (Object& object : objectsNamed(name, entry.line)) {
                    applyWords(object, words, entry.line);
                }
            }
        }
    }

    /// One object, or all of a span such as "crowbar..pump".
    std::span<Object> objectsNamed(const std::string& name, int line) {
        const auto dots = name.find("..");
        const auto end = _document.objects.end();
        const auto first = std::ranges::find(_document.objects, name.substr(0, dots), &Object::name);
        // The search for the last name starts at the first, so a span written backwards runs to
        // the end and is refused, as is one whose first name is unknown.
        const auto last =
            dots == std::string::npos ? first : std::ranges::find(first, end, name.substr(dots + 2), &Object::name);
        if (last == end) {
            fail(line, name, "not listed above");
        }
        // Both ends belong to the span. It points into the vector, so nothing may be appended
        // while it is in use.
        return {first, last + 1};
    }

    /// Settles what can only be known once the whole document is read.
    void complete(Object& object) const {
        if (object.isHitArea() && _document.find(object.owner) == nullptr) {
            fail(object.line, object.name, "there is no " + object.owner + " for it to belong to");
        }
        if (object.kind == Kind::Bounds && object.parent != object.owner) {
            fail(object.line, object.name, "must lie in the container " + object.owner);
        }
        if (object.kind == Kind::Text && (object.textKey.empty() || object.textStyle.empty())) {
            fail(object.line, object.name, "a text needs key= and style=");
        }
        if (object.kind == Kind::Picture) {
            if (object.package.empty()) {
                fail(object.line, object.name, "no package: says where its picture goes");
            }
            object.assetId = assetIdOf(object);
        }
    }

    std::string assetIdOf(const Object& object) const {
        // "hall.door" means door in the document hall; a name without a dot is sought in this
        // document, where npos + 1 again wraps to 0 and keeps the whole name.
        const auto dot = object.like.find('.');
        const Document* document = dot == std::string::npos ? &_document : _scene.find(object.like.substr(0, dot));
        const Object* original = document == nullptr ? nullptr : document->find(object.like.substr(dot + 1));
        // An object that names itself keeps its own picture, so one like= can be added to a whole
        // span that includes the original. Object door of document hall gets "hall_door".
        if (object.like.empty() || original == &object) {
            return _document.name + "_" + object.name;
        }
        // An object further down has no asset id yet, and one that is not a picture never gets
        // one, so both are refused here.
        if (original == nullptr || original->assetId.empty()) {
            fail(object.line, object.name, "like=" + object.like + " names no earlier picture");
        }
        // The original's id is already settled, so a chain of like= leads to the first picture in
        // it.
        return original->assetId;
    }

    Scene& _scene;
    Document& _document;
};

} // namespace

Scene readScene(const std::filesystem::path& file) {
    Scene scene{file, {}};
    std::string package;
    for (const Entry& entry : readContentFile(file)) {
        // A package named at the top level is the default for the documents after it, until
        // another replaces it.
        if (entry.key == "package") {
            package = entry.value;
        } else if (!isIdentifier(entry.key) || entry.children.empty()) {
            throw ContentError(file, entry.line,
                               entry.key + ": expected a document's name with its objects beneath it");
        } else if (scene.find(entry.key) != nullptr) {
            throw ContentError(file, entry.line, entry.key + ": listed twice");
        } else {
            DocumentReader(scene, entry.key).read(entry, package);
        }
    }
    return scene;
}

} // namespace quorvane::exporter
