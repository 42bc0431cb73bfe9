// The lists that a document's numbered names form: lock1, lock2 are lockCollection.
#pragma once

#include "exporter/Scene.h"

#include <map>
#include <string>
#include <vector>

namespace quorvane::exporter {

/// Each list's name with the names of its members, in ascending numeric order.
using Lists = std::map<std::string, std::vector<std::string>>;

struct Collections {
    Lists ofObjects;
    Lists ofLists;
};

Collections collectionsOf(const Document& document);

} // namespace quorvane::exporter
