/*
 * Plays a script by sending each tap straight to its target, then looks at the top scene twice,
 * after a glimpse and after it has settled. The text from `appearanceOf` tells one state from
 * another. `_seen` keeps those texts from script to script, so a later route adds only what the
 * earlier ones did not show.
 */
#include "screenshots/Photographer.h"

#include "playthrough/RoomState.h"
#include "runtime/Runtime.h"

#include <fstream>
#include <stdexcept>
#include <utility>

namespace quorvane::playthrough {
namespace {

/// Long enough for a key's light to glow, too short for a wrong entry to be cleared.
constexpr double GLIMPSE_SECONDS = 0.25;

std::string padded(std::size_t number, std::size_t digits) {
    const std::string figures = std::to_string(number);
    // `padded(7, 2)` gives "07". The minimum keeps the unsigned subtraction from wrapping when the
    // number is longer: `padded(123, 2)` stays "123".
    return std::string(digits - std::min(digits, figures.size()), '0') + figures;
}

} // namespace

Photographer::Photographer(OffscreenCamera& camera, Session& session, std::filesystem::path directory,
                           std::optional<int> onlyRoom)
    : _camera(camera), _session(session), _directory(std::move(directory)), _onlyRoom(onlyRoom) {}

void Photographer::follow(const Script& script) {
    Room& room = _session.room();
    bool isOver = false;
    const Handle listener = room.addEventListener(Room::ROOM_FINISHED, [&] { isOver = true; });

    const auto tap = [&](InteractiveObject& target) {
        _lastTap = &target == &room.backButton() ? "back" : target.name();
        sendTap(target);
    };
    _lastTap = "start";
    watchTheLastTap();
    // Once the level is over it only settles, because `watchTheLastTap` asks for the room, and
    // that throws when no level is on the screen.
    perform(script, room, {.tap = tap, .pause = [&] { isOver ? _session.settle() : watchTheLastTap(); }});
}

/// Takes a second picture of what shows only for a moment: a blink, a mismatched pair, a wrong code.
void Photographer::watchTheLastTap() {
    _session.declineRating();
    _session.wait(GLIMPSE_SECONDS);
    const IDocument& scene = topScene(_session.room());
    const SpriteList glimpsed = shownObjectsOf(scene);
    const std::string glimpsedAppearance = appearanceOf(scene);
    // The picture has to be taken now, before it is known whether it will be needed, because
    // settling may change what is shown.
    const auto glimpse = isNew(scene) ? std::optional(_camera.photograph(Runtime::stage())) : std::nullopt;

    _session.settle();
    // Kept only if settling changed the shown objects. It is filed under the appearance noted at
    // the glimpse, as the scene may look different by now.
    if (glimpse && glimpsed != shownObjectsOf(scene)) {
        save(*glimpse, scene, glimpsedAppearance, _lastTap + "-briefly");
    }
    if (isNew(scene)) {
        save(_camera.photograph(Runtime::stage()), scene, appearanceOf(scene), _lastTap);
    }
}

bool Photographer::isNew(const IDocument& scene) const {
    const int room = roomNumberOf(scene.name());
    // Without a chosen room, the number is compared with itself and so passes.
    return room == _onlyRoom.value_or(room) && hasArt(scene) && !_seen.contains(appearanceOf(scene));
}

void Photographer::save(const Raster& photograph, const IDocument& scene, const std::string& appearance,
                        const std::string& caption) {
    // Comes before the path is built, because `count()` is the size of this set: the first picture
    // is numbered 0001.
    _seen.insert(appearance);
    const std::filesystem::path folder = _directory / ("room" + padded(roomNumberOf(scene.name()), 2));
    const std::filesystem::path path = folder / (scene.name() + "-" + padded(count(), 4) + "-" + caption + ".png");
    savePicture(photograph, path);
}

void savePicture(const Raster& photograph, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    // The flush is part of the condition, so that a write that fails late is reported too and not
    // lost when the stream closes.
    if (!(std::ofstream(path, std::ios::binary) << toText(encodePng(photograph)) << std::flush)) {
        throw std::runtime_error("Cannot write " + path.string() + ".");
    }
}

} // namespace quorvane::playthrough
