/*
 * Looks documents and objects up by exact name with a linear search, giving null for no match and
 * otherwise a pointer into the vector, which is valid only until that vector grows.
 */
#include "exporter/Scene.h"

#include <algorithm>

namespace quorvane::exporter {

const Object* Document::find(std::string_view objectName) const {
    const auto found = std::ranges::find(objects, objectName, &Object::name);
    return found == objects.end() ? nullptr : &*found;
}

const Document* Scene::find(std::string_view documentName) const {
    const auto found = std::ranges::find(documents, documentName, &Document::name);
    return found == documents.end() ? nullptr : &*found;
}

} // namespace quorvane::exporter
