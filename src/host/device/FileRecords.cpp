/*
 * Stores records as JSON files and keeps in memory every change that the disk refused. `flush` and
 * `clear` only enter their change in `_unsaved`; `storeUnsaved` then tries all that is waiting
 * there, and `read` looks there first, so callers see their latest change even when the disk does
 * not hold it.
 */
#include "host/device/FileRecords.h"

#include "runtime/Log.h"

#include <nlohmann/json.hpp>

namespace quorvane {

namespace {

/// Copying a JSON value recurses, so a file that nests without end would overflow the stack.
constexpr int MAXIMUM_DEPTH = 32;

nlohmann::json parseRecord(const std::string& text) {
    auto keys = nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Thrown while parsing, so the text is given up as soon as it goes too deep: depth 32
        // still passes, 33 does not.
        if (depth > MAXIMUM_DEPTH) {
            throw std::runtime_error("it is nested too deeply");
        }
        return true;
    });
    if (!keys.is_object()) {
        throw std::runtime_error("it is not a JSON object");
    }
    return keys;
}

} // namespace

nlohmann::json FileRecords::read(const std::string& name) {
    if (const auto unsaved = _unsaved.find(name); unsaved != _unsaved.end()) {
        return parseRecord(unsaved->second.value_or("{}"));
    }
    const std::string path = pathOf(name);
    if (!_files.exists(path)) {
        return nlohmann::json::object();
    }
    try {
        std::string text = toText(_files.read(path));
        nlohmann::json keys = parseRecord(text);
        _stored[name] = std::move(text);
        return keys;
    } catch (const std::exception& error) {
        debugLog("Cannot read the record", path + ":", error.what());
    }
    // Marked before the attempt to move it, so that if the move fails, `storeUnsaved` tries again
    // before it writes to that path.
    _damaged.insert(name);
    // Otherwise `restoreVanished` would take the moved file for a lost one and write the older
    // text back.
    _stored.erase(name);
    try {
        setAside(name);
    } catch (const FileError& error) {
        debugLog("Cannot set the record aside:", error.what());
    }
    return nlohmann::json::object();
}

// The result concerns this record alone; others may still be waiting. A newer text replaces one
// that has not been stored.
bool FileRecords::flush(const std::string& name, const nlohmann::json& keys) {
    _unsaved[name] = keys.dump();
    storeUnsaved();
    return !_unsaved.contains(name);
}

void FileRecords::clear(const std::string& name) {
    _unsaved[name] = std::nullopt;
    storeUnsaved();
}

std::string FileRecords::pathOf(const std::string& name) const {
    return _files.storageDirectory() + "/" + name + ".json";
}

void FileRecords::setAside(const std::string& name) {
    const std::string path = pathOf(name);
    // Takes the first free number: if `.damaged-1` exists, the file becomes `.damaged-2`. The
    // rename empties `path`, which ends the loop. If it throws, the name stays in `_damaged`.
    for (int number = 1; _files.exists(path); ++number) {
        const std::string aside = path + ".damaged-" + std::to_string(number);
        if (!_files.exists(aside)) {
            _files.rename(path, aside);
            debugLog("The unreadable record is kept as", aside);
        }
    }
    _damaged.erase(name);
}

void FileRecords::restoreVanished() {
    for (const auto& [name, text] : _stored) {
        // A waiting change is newer than the stored text, and may be a clearing, so it must not be
        // replaced.
        if (!_unsaved.contains(name) && !_files.exists(pathOf(name))) {
            debugLog("The record", name, "has gone from the disk and is written again");
            _unsaved[name] = text;
        }
    }
}

void FileRecords::storeUnsaved() {
    restoreVanished();
    // Returning true drops the change from the waiting ones. Errors are caught for each record, so
    // one failure does not keep the rest from the disk.
    std::erase_if(_unsaved, [this](const auto& change) {
        const auto& [name, text] = change;
        try {
            if (_damaged.contains(name)) {
                setAside(name);
            }
            if (text) {
                _files.write(pathOf(name), toBytes(*text));
                _stored[name] = *text;
            } else {
                _files.remove(pathOf(name));
                _stored.erase(name);
            }
            return true;
        } catch (const FileError& error) {
            debugLog("Cannot save the record", name + ":", error.what());
            return false;
        }
    });
}

} // namespace quorvane
