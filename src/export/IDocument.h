// The base of every generated scene and screen: a container named after its class, which owns a fixed list of objects.
#pragma once

#include "export/InteractiveSprite.h"

#include <memory>

namespace quorvane {

class IPackage;

class IDocument : public Sprite {
public:
    ~IDocument() override;

    /// Called by the room before each frame. Both times are in seconds.
    virtual void update(double /*time*/, double /*dt*/) {}

    /// Where the pictures came from, if anywhere.
    IPackage* const packageBacking;
    /// In the order of their creation, so that each stands at its `index`.
    SpriteList allObjects;
    /// The objects that follow their namesakes in the room's other documents.
    SpriteList sharedSprites;

protected:
    IDocument(const char* name, IPackage* package);

private:
    friend class ExporterSupport;

    /// The tree only borrows the objects, so an item outlives its stay in the inventory.
    std::vector<std::unique_ptr<InteractiveSprite>> _ownedObjects;
};

} // namespace quorvane
