/*
 * Parses the layout file and converts each object's entry into a Place according to the object's
 * kind. The helpers throw std::invalid_argument for a bad entry; readLayout turns that into a line
 * in problems and goes on, so one run reports many mistakes. Text that is not JSON of the expected
 * shape ends the reading at once.
 */
#include "exporter/Layout.h"

#include "exporter/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace quorvane::exporter {
namespace {

using nlohmann::json;

std::vector<double> numbersOf(const json& list, std::size_t count, const std::string& what) {
    if (!list.is_array() || list.size() != count ||
        !std::all_of(list.begin(), list.end(), std::mem_fn(&json::is_number))) {
        throw std::invalid_argument(what + " must be a list of " + std::to_string(count) + " numbers");
    }
    return list.get<std::vector<double>>();
}

// Has to run before a helper calls entry.value(), which on anything but an object throws a JSON
// exception that the per-object catch in readLayout does not handle.
void allowOnly(const json& entry, std::initializer_list<std::string_view> keys) {
    if (!entry.is_object()) {
        throw std::invalid_argument("its place must be an object");
    }
    for (const auto& item : entry.items()) {
        if (std::ranges::count(keys, item.key()) == 0) {
            throw std::invalid_argument("\"" + item.key() + "\" does not suit this kind of object");
        }
    }
}

Place containerPlace(const json& entry) {
    allowOnly(entry, {"at"});
    // A container without "at", or without any entry, stands at 0, 0.
    const auto at = numbersOf(entry.value("at", json{0, 0}), 2, "\"at\"");
    Place place;
    place.x = at[0];
    place.y = at[1];
    return place;
}

Place polygonPlace(const json& entry) {
    allowOnly(entry, {"polygon"});
    // A missing key gives null, which fails the check below and so gets the same message as a
    // malformed list.
    const json corners = entry.value("polygon", json());
    if (!corners.is_array() || corners.size() < 3) {
        throw std::invalid_argument("\"polygon\" must be a list of at least 3 corners");
    }
    std::vector<double> xs;
    std::vector<double> ys;
    for (const json& corner : corners) {
        const auto point = numbersOf(corner, 2, "a corner");
        xs.push_back(point[0]);
        ys.push_back(point[1]);
    }
    Place place;
    // Corners 10,20 and 30,20 and 10,50 give a box at 10, 20 of size 20 by 30, and the points 0,0
    // and 20,0 and 0,30 relative to it.
    place.x = std::ranges::min(xs);
    place.y = std::ranges::min(ys);
    place.width = std::ranges::max(xs) - place.x;
    place.height = std::ranges::max(ys) - place.y;
    for (std::size_t corner = 0; corner < xs.size(); ++corner) {
        place.points.insert(place.points.end(), {xs[corner] - place.x, ys[corner] - place.y});
    }
    return place;
}

Place rectanglePlace(const json& entry) {
    allowOnly(entry, {"rect", "pivot"});
    const auto rect = numbersOf(entry.value("rect", json()), 4, "\"rect\"");
    if (rect[2] <= 0 || rect[3] <= 0) {
        throw std::invalid_argument("its rectangle is empty");
    }
    // The file gives the pivot in document coordinates, and the Place stores it as an offset: a
    // rectangle at 100, 50 with pivot 120, 60 yields 20, 10. Without a pivot the offset is zero.
    const auto pivot = numbersOf(entry.value("pivot", json{rect[0], rect[1]}), 2, "\"pivot\"");
    return {rect[0], rect[1], rect[2], rect[3], pivot[0] - rect[0], pivot[1] - rect[1], {}};
}

// Only a container may be left out of the file, because it alone has a usable default.
Place placeOf(const Object& object, const json& entries) {
    if (object.kind == Kind::Container) {
        return containerPlace(entries.value(object.name, json::object()));
    }
    if (!entries.contains(object.name)) {
        throw std::invalid_argument("has no place");
    }
    const json& entry = entries.at(object.name);
    return object.kind == Kind::ShapeArea ? polygonPlace(entry) : rectanglePlace(entry);
}

} // namespace

Layout readLayout(const Scene& scene, const std::filesystem::path& file, std::vector<std::string>& problems) {
    if (!std::filesystem::exists(file)) {
        return {};
    }
    const auto report = [&](const std::string& subject, const std::string& reason) {
        problems.push_back(file.string() + ": " + subject + ": " + reason);
    };
    const std::string unknown = "is not in " + scene.file.filename().string();

    std::map<std::string, json::object_t> documents;
    try {
        json::parse(readFile(file)).get_to(documents);
    } catch (const json::exception& error) {
        // Covers both a syntax error and a document whose value is not an object.
        throw std::runtime_error(file.string() + ": " + error.what());
    }

    Layout layout;
    for (const auto& [name, objects] : documents) {
        const Document* document = scene.find(name);
        if (document == nullptr) {
            report(name, unknown);
            continue;
        }
        const std::string prefix = name + ".";
        for (const auto& entry : objects) {
            if (document->find(entry.first) == nullptr) {
                report(prefix + entry.first, unknown);
            }
        }
        // Creates the document's entry even if none of its objects gets a place; its presence is
        // what marks the document as having art for factoryCall.
        auto& places = layout[name];
        const json entries = objects;
        for (const Object& object : document->objects) {
            try {
                // The right side is evaluated first, so an object whose place is refused leaves no
                // half-made entry in the map.
                places[object.name] = placeOf(object, entries);
            } catch (const std::invalid_argument& error) {
                report(prefix + object.name, error.what());
            }
        }
    }
    return layout;
}

} // namespace quorvane::exporter
