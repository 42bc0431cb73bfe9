// What a scene file says once its runs are written out: documents and their objects, in order.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::exporter {

enum class Kind { Picture, Text, Container, Area, ShapeArea, Bounds };

struct Object {
    std::string name;
    Kind kind = Kind::Picture;
    /// Empty for a child of the document itself.
    std::string parent;
    /// For a hit area or bounds, the object that it belongs to.
    std::string owner;
    bool shown = true;
    bool taps = false;
    bool shared = false;
    bool correct = false;
    bool mouseChildren = false;
    double alpha = 1;
    std::string blend = "normal";
    /// The object whose picture this one reuses, as written.
    std::string like;
    std::string assetId;
    std::string package;
    std::string textKey;
    std::string textStyle;
    int line = 0;

    bool isHitArea() const { return kind == Kind::Area || kind == Kind::ShapeArea; }
    bool isBuiltIn() const { return kind == Kind::Picture && package == "builtIn"; }
};

struct Document {
    std::string name;
    std::vector<Object> objects;

    const Object* find(std::string_view objectName) const;
};

struct Scene {
    std::filesystem::path file;
    std::vector<Document> documents;

    const Document* find(std::string_view documentName) const;
};

} // namespace quorvane::exporter
