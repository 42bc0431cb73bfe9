// Walks through every screen of the menus and of the overlay, and photographs each, so that a language or a window
// size can be looked at as a whole.
#pragma once

#include "host/OffscreenCamera.h"
#include "playthrough/Session.h"

#include <filesystem>
#include <string>

namespace quorvane::playthrough {

class MenuTour {
public:
    /// The pictures are named after the screen, with `label` (such as "ja-16to9") after it.
    MenuTour(OffscreenCamera& camera, Session& session, std::filesystem::path directory, std::string label);

    /// From the main menu to the finish screen. Returns how many pictures it took.
    int walk();

private:
    void photograph(const std::string& screen);

    OffscreenCamera& _camera;
    Session& _session;
    std::filesystem::path _directory;
    std::string _label;
    int _count = 0;
};

} // namespace quorvane::playthrough
