/*
 * Builds the text of one ExporterSupport call from an object and its place. The place is first
 * converted from document coordinates to the parent's, then written as a setup that follows the
 * arguments special to the object's kind.
 */
#include "exporter/FactoryCall.h"

#include "exporter/Code.h"

#include <cctype>
#include <sstream>

namespace quorvane::exporter {
namespace {

std::string numberLiteral(double number) {
    std::ostringstream text;
    // The default of 6 digits would turn 1234567.5 into 1.23457e+06.
    text.precision(10);
    text << number;
    return text.str();
}

std::string pairLiteral(double first, double second) {
    return "{" + numberLiteral(first) + ", " + numberLiteral(second) + "}";
}

/// Measured from the object's parent. A document without art has everything at its origin.
Place placeInParent(const Document& document, const Object& object, const Layout& layout) {
    // An absent document is one without art, but within a laid-out document at() throws for a
    // missing name, so every object and parent must have a place by now.
    const auto places = layout.find(document.name);
    if (places == layout.end()) {
        return {};
    }
    Place place = places->second.at(object.name);
    if (!object.parent.empty()) {
        place.x -= places->second.at(object.parent).x;
        place.y -= places->second.at(object.parent).y;
    }
    // These two kinds are positioned by their pivot, the others by their top left corner. With a
    // corner at 100, 50, a pivot offset of 20, 10 and a parent at 30, 10, the position becomes 70
    // + 20, 40 + 10, that is 90, 50.
    if (object.kind == Kind::Area || object.kind == Kind::Bounds) {
        place.x += place.pivotX;
        place.y += place.pivotY;
    }
    return place;
}

/// An ObjectSetup that names only what differs from the defaults.
std::string setupOf(const Object& object, const Place& place) {
    std::string blend = object.blend;
    // The blend name must not be empty, since its first letter is read and replaced: "normal"
    // becomes "Normal", which is then left out as the default.
    blend.front() = static_cast<char>(std::toupper(blend.front()));

    // These become designated initialisers, such as {.name = "door", .alpha = 0.5}, so their order
    // here has to match the order in which ObjectSetup declares its members.
    std::vector<std::string> fields{"name = " + stringLiteral(object.name)};
    const auto addIf = [&fields](bool differs, const std::string& field) {
        if (differs) {
            fields.push_back(field);
        }
    };
    addIf(place.x != 0 || place.y != 0, "position = " + pairLiteral(place.x, place.y));
    addIf(place.pivotX != 0 || place.pivotY != 0, "pivot = " + pairLiteral(place.pivotX, place.pivotY));
    addIf(place.width > 0, "size = Size" + pairLiteral(place.width, place.height));
    addIf(blend != "Normal", "blendMode = BlendMode::" + blend);
    addIf(object.alpha != 1, "alpha = " + numberLiteral(object.alpha));
    addIf(!object.shown, "visible = false");
    addIf(object.taps, "interactive = true");
    addIf(object.correct, "correct = true");
    addIf(object.mouseChildren, "mouseChildren = true");
    return "{" + commaSeparated(fields, ".") + "}";
}

std::string outlineOf(const Place& place) {
    std::vector<std::string> corners;
    // Points lie flat as x, y, x, y, so their count must be even.
    for (std::size_t index = 0; index < place.points.size(); index += 2) {
        corners.push_back(pairLiteral(place.points[index], place.points[index + 1]));
    }
    return "{" + commaSeparated(corners) + "}";
}

} // namespace

std::string factoryCall(const Document& document, const Object& object, const Layout& layout) {
    const Place place = placeInParent(document, object, layout);
    const auto call = [&](const std::string& factory, std::vector<std::string> arguments) {
        // Every call starts with the document and the parent; an object without a parent gets the
        // document in both positions.
        arguments.insert(arguments.begin(), {"*this", object.parent.empty() ? "*this" : object.parent});
        arguments.push_back(setupOf(object, place));
        return "ExporterSupport::" + factory + "(" + commaSeparated(arguments) + ")";
    };
    switch (object.kind) {
    case Kind::Picture:
        return object.isBuiltIn() ? call("addSprite", {embeddedNameOf(object)})
                                  : call("addSpriteFromSWF", {stringLiteral(object.assetId)});
    case Kind::Text:
        return call("addText", {stringLiteral(object.textKey), stringLiteral(object.textStyle)});
    case Kind::Container:
        return call("addDummy", {});
    case Kind::ShapeArea:
        return call("addPolygon", {outlineOf(place)});
    case Kind::Area:
    case Kind::Bounds:
        break;
    }
    return call("addQuad", {});
}

// The constant's definition and the calls that use it both take the name from here, so they cannot
// drift apart.
std::string embeddedNameOf(const Object& picture) {
    return picture.assetId + "_embed";
}

} // namespace quorvane::exporter
