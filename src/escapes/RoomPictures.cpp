// Which pictures of a level are kept decoded: those of the scenes on the stack, of the scenes that one tap on the top
// scene leads to, and of the items. The rest are let go a while after the player has left them, and decoded again
// on the way back. A level holds far more pixels than a device can spare.
#include "escapes/Room.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"

#include <memory>
#include <optional>
#include <set>

namespace quorvane {
namespace {

/// Long enough that stepping back and forth decodes nothing twice.
constexpr double KEEP_SECONDS = 20;

void collectPictures(const DisplayObject& object, std::set<SharedBitmapData>& pictures) {
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object); bitmap && bitmap->bitmapData()) {
        pictures.insert(bitmap->bitmapData());
    }
    for (const DisplayObject* child : object.children()) {
        collectPictures(*child, pictures);
    }
}

bool lies(const DisplayObject& object, const DisplayObject& within) {
    for (const DisplayObject* ancestor = &object; ancestor != nullptr; ancestor = ancestor->parent()) {
        if (ancestor == &within) {
            return true;
        }
    }
    return false;
}

} // namespace

std::set<const IDocument*> Room::scenesInReach() const {
    std::set<const IDocument*> scenes{_scenes.front().get()};
    for (std::size_t position = 0; position < _sceneStack->sceneRecordCount(); ++position) {
        scenes.insert(dynamic_cast<const IDocument*>(&_sceneStack->sceneAt(position)));
    }
    if (const Sprite* top = _sceneStack->topScene()) {
        for (const auto& [hotSpot, scene] : _moves) {
            if (lies(*hotSpot, *top)) {
                scenes.insert(scene);
            }
        }
    }
    scenes.erase(nullptr);
    return scenes;
}

void Room::keepPicturesInReach() {
    // A replay passes through many scenes in an instant; only where it ends counts.
    if (_wasDisposed || _loadingReplay || _scenes.empty()) {
        return;
    }
    const double now = Runtime::now();
    for (const IDocument* scene : scenesInReach()) {
        _sceneLastInReach[scene] = now;
    }

    std::set<SharedBitmapData> kept;
    std::set<SharedBitmapData> left;
    for (auto scene = _sceneLastInReach.begin(); scene != _sceneLastInReach.end();) {
        const bool isKept = now - scene->second < KEEP_SECONDS;
        collectPictures(*scene->first, isKept ? kept : left);
        scene = isKept ? std::next(scene) : _sceneLastInReach.erase(scene);
    }
    for (const SharedBitmapData& picture : left) {
        if (!kept.contains(picture)) {
            picture->release();
        }
    }
    // What the next frames show goes to the workers first; the scenes a tap away may wait a little.
    std::set<SharedBitmapData> shown;
    if (const Sprite* top = _sceneStack->topScene()) {
        collectPictures(*top, shown);
    }
    for (const bool isShown : {true, false}) {
        for (const SharedBitmapData& picture : kept) {
            if (shown.contains(picture) == isShown && !picture->isDecoded()) {
                decodeSoon(picture);
            }
        }
    }
}

void Room::decodeSoon(const SharedBitmapData& picture) {
    auto failure = std::make_shared<std::optional<std::string>>();
    Runtime::workers().run([picture, failure] { *failure = picture->decode(); },
                           [failure] {
                               if (*failure) {
                                   debugLog(**failure);
                               }
                           });
}

} // namespace quorvane
