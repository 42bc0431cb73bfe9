/*
 * Applies the words of an object's description to the object. applyKind() must come first: it sets
 * the kind, which decides what further words are allowed, and resets shown and taps, which later
 * words may override. applyWord() then takes one word at a time, as a flag or as a key=value
 * setting. The helpers report a word they cannot use by returning false, and applyWord() turns
 * that into the exception.
 */
#include "exporter/Words.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

namespace quorvane::exporter {
namespace {

// A kind's word in the scene file and the state in which its objects start.
struct KindWord {
    std::string_view word;
    Kind kind;
    bool shown;
    bool taps;
};

constexpr std::array KINDS{
    KindWord{"picture", Kind::Picture, true, false},     KindWord{"text", Kind::Text, true, false},
    KindWord{"container", Kind::Container, true, true},  KindWord{"area", Kind::Area, false, true},
    KindWord{"shapeArea", Kind::ShapeArea, false, true}, KindWord{"bounds", Kind::Bounds, true, false},
};

constexpr std::array<std::string_view, 4> BLEND_MODES{"normal", "add", "multiply", "layer"};

// Accepts "0.6" or "3/4", which gives 0.75. A plain number ends the stream at once, so slash and
// divisor keep their defaults and the value is divided by 1.
double parseAlpha(const std::string& text) {
    std::istringstream stream(text);
    double value = 0;
    double divisor = 1;
    char slash = '/';
    stream >> value;
    if (!stream.eof()) {
        stream >> slash >> divisor;
    }
    // Requiring the end of the stream refuses anything after the number, as in "3/4x". The divisor
    // is checked before the division, and a value above it would give more than 1.
    if (stream.fail() || !stream.eof() || slash != '/' || divisor <= 0 || value < 0 || value > divisor) {
        throw std::invalid_argument("alpha '" + text + "' is not a number or a fraction from 0 to 1");
    }
    return value / divisor;
}

bool applyFlag(Object& object, const std::string& word) {
    if (word == "shown" || word == "hidden") {
        object.shown = word == "shown";
    } else if (word == "taps") {
        object.taps = true;
    } else if (word == "shared") {
        // A flag that does not suit the kind falls through to false, just like an unknown one.
        object.shared = true;
    } else if (word == "correct" && object.kind != Kind::Container) {
        object.correct = true;
    } else if (word == "mouseChildren" && object.kind == Kind::Container) {
        object.mouseChildren = true;
    } else {
        return false;
    }
    return true;
}

bool applySetting(Object& object, const std::string& key, const std::string& value) {
    const bool isPicture = object.kind == Kind::Picture;
    const bool isText = object.kind == Kind::Text;
    if (key == "alpha" && (isPicture || isText)) {
        object.alpha = parseAlpha(value);
    } else if (key == "blend" && (isPicture || isText) && std::ranges::count(BLEND_MODES, value) > 0) {
        object.blend = value;
    } else if (key == "package" && isPicture) {
        object.package = value;
    } else if (key == "like" && isPicture) {
        object.like = value;
    } else if (key == "key" && isText) {
        object.textKey = value;
    } else if (key == "style" && isText) {
        object.textStyle = value;
    } else {
        return false;
    }
    return true;
}

} // namespace

void applyKind(Object& object, const std::string& word) {
    const auto* found = std::ranges::find(KINDS, word, &KindWord::word);
    if (found == KINDS.end()) {
        throw std::invalid_argument("'" + word + "' is no kind of object");
    }
    object.kind = found->kind;
    object.shown = found->shown;
    object.taps = found->taps;
    if (object.isHitArea() || object.kind == Kind::Bounds) {
        const std::string ending = "_" + word;
        // The owner is what remains of the name without the ending: "door_area" of kind area
        // belongs to "door". Whether that object exists cannot be known here, as the rest of the
        // document may be unread.
        if (!object.name.ends_with(ending)) {
            throw std::invalid_argument("its name must end in " + ending);
        }
        object.owner = object.name.substr(0, object.name.size() - ending.size());
    }
}

void applyWord(Object& object, const std::string& word) {
    const auto equals = word.find('=');
    // The split is at the first equals sign, so a value may itself contain one.
    const bool applied = equals == std::string::npos
                             ? applyFlag(object, word)
                             : applySetting(object, word.substr(0, equals), word.substr(equals + 1));
    if (!applied) {
        throw std::invalid_argument("'" + word + "' is no word for this kind of object");
    }
}

} // namespace quorvane::exporter
