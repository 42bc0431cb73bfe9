// Follows scripts through the game and saves a picture of each state of a scene that it has not seen before.
#pragma once

#include "host/OffscreenCamera.h"
#include "playthrough/Session.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace quorvane::playthrough {

class Photographer {
public:
    /// Scenes without art are passed over, and so are other rooms than `onlyRoom`.
    Photographer(OffscreenCamera& camera, Session& session, std::filesystem::path directory,
                 std::optional<int> onlyRoom);

    /// Plays the script in the level that is on the screen.
    void follow(const Script& script);
    std::size_t count() const { return _seen.size(); }

private:
    void watchTheLastTap();
    bool isNew(const IDocument& scene) const;
    void save(const Raster& photograph, const IDocument& scene, const std::string& appearance,
              const std::string& caption);

    OffscreenCamera& _camera;
    Session& _session;
    std::filesystem::path _directory;
    std::optional<int> _onlyRoom;
    std::string _lastTap;
    std::set<std::string> _seen;
};

/// Writes a PNG file, making its folder first.
void savePicture(const Raster& photograph, const std::filesystem::path& path);

} // namespace quorvane::playthrough
