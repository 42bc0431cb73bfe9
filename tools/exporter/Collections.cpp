/*
 * Groups objects whose names hold a number into lists, in two passes. The first files object names
 * by their trailing digits; the second files the resulting list names by the digits before their
 * last underscore, so it needs the first pass complete.
 */
#include "exporter/Collections.h"

namespace quorvane::exporter {
namespace {

using NumberedLists = std::map<std::string, std::multimap<unsigned long long, std::string>>;

/// If `name` has a number just before `end`, files it under the name that has "Collection" in the number's place.
void fileByNumber(NumberedLists& lists, const std::string& name, std::size_t end) {
    const auto start = name.find_last_not_of("0123456789", end - 1) + 1;
    if (start < end) {
        // The multimap sorts by value, so lock2 precedes lock10, and it keeps equal numbers such
        // as lock1 and lock01.
        lists[name.substr(0, start) + "Collection" + name.substr(end)].emplace(std::stoull(name.substr(start)), name);
    }
}

Lists withoutNumbers(const NumberedLists& numbered) {
    Lists lists;
    for (const auto& [name, members] : numbered) {
        for (const auto& member : members) {
            lists[name].push_back(member.second);
        }
    }
    return lists;
}

} // namespace

Collections collectionsOf(const Document& document) {
    NumberedLists ofObjects;
    for (const Object& object : document.objects) {
        fileByNumber(ofObjects, object.name, object.name.size());
    }
    NumberedLists ofLists;
    // row1_lock1 yields row1_lockCollection, which then joins rowCollection_lockCollection.
    for (const auto& [name, members] : ofObjects) {
        if (const auto joint = name.rfind('_'); joint != std::string::npos) {
            fileByNumber(ofLists, name, joint);
        }
    }
    return {withoutNumbers(ofObjects), withoutNumbers(ofLists)};
}

} // namespace quorvane::exporter
