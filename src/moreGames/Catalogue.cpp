/*
 * Turns the XML of the more-games catalogue into games and two lists of ids, choosing the links
 * and lists of the current store. Elements that are missing become empty texts or empty lists;
 * parse gives up only on XML that cannot be read. The lists hold ids alone, and find leads from an
 * id to its game.
 */
#include "moreGames/Catalogue.h"

#include "runtime/Log.h"
#include "util/Publisher.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

namespace quorvane {

namespace {

constexpr std::array<std::string_view, 6> WEB_AND_STORE_SCHEMES = {"http://", "https://",     "market://",
                                                                   "amzn://", "itms-apps://", "itms://"};

// The whole text must be a number: 1.5 is accepted, while 1.5b and an empty text give nothing.
std::optional<double> toNumber(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// The catalogue comes from the network, and the system would as readily open a local file or start a program.
std::string safeLink(const std::string& link) {
    // The lowered copy serves the comparison, so a scheme in capitals is accepted too and the link
    // is returned as it was written.
    std::string lowered = link;
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (link.empty() ||
        std::ranges::any_of(WEB_AND_STORE_SCHEMES, [&](auto scheme) { return lowered.starts_with(scheme); })) {
        return link;
    }
    debugLog("Ignoring a catalogue link that leads neither to the web nor to a store:", link);
    return "";
}

/// The name that the catalogue's elements give the current store. A platform without a store matches no element.
std::string storeName() {
    return Publisher::valueByPlatform("GooglePlay", "Amazon", "AppStore");
}

// In pugixml a missing child is a null node whose attributes read as empty, so no element needs a
// check of its own.
CatalogueGame readGame(const pugi::xml_node& element, bool hasTitleTexts) {
    const pugi::xml_node title = element.child("Title");
    CatalogueGame game;
    game.id = element.attribute("Id").value();
    game.titleText = title.attribute("text").value();
    game.iconLink = element.child("Icon").attribute("link").value();
    // The link to a title picture is read for catalogues without title texts; otherwise titleLink
    // stays empty.
    if (title && !hasTitleTexts) {
        game.titleLink = title.attribute("link").value();
    }
    game.storeLink = safeLink(element.child(storeName().c_str()).attribute("link").value());
    return game;
}

std::vector<std::string> readIds(const pugi::xml_node& root, const std::string& listName) {
    std::vector<std::string> ids;
    for (const pugi::xml_node& entry : root.child(listName.c_str()).children("Game")) {
        ids.emplace_back(entry.text().get());
    }
    return ids;
}

} // namespace

std::optional<Catalogue> Catalogue::parse(const std::string& xml) {
    pugi::xml_document document;
    // Trimming lets an id stand on a line of its own in a list and still equal the Id attribute of
    // its game.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata)) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();

    Catalogue catalogue;
    catalogue.version = root.child("Version").text().as_string("0");
    // A catalogue that states no APIVersion counts as 1. This has to be known before the games are
    // read, since readGame depends on it.
    catalogue.hasTitleTexts = root.child("APIVersion").text().as_int(1) >= 2;
    for (const pugi::xml_node& game : root.child("Games").children("Game")) {
        catalogue.games.push_back(readGame(game, catalogue.hasTitleTexts));
    }
    // From version 2 each store has its own lists, such as MoreGames_GooglePlay; before that, all
    // share MoreGames.
    const std::string listSuffix = catalogue.hasTitleTexts ? "_" + storeName() : "";
    catalogue.moreGames = readIds(root, "MoreGames" + listSuffix);
    catalogue.featuredGames = readIds(root, "FeaturedGames" + listSuffix);
    return catalogue;
}

// Compares as numbers, so 10 is newer than 9. Equal versions, or one that is no number, give
// false.
bool Catalogue::isNewerThan(const Catalogue& other) const {
    const std::optional<double> mine = toNumber(version);
    const std::optional<double> theirs = toNumber(other.version);
    return mine && theirs && *mine > *theirs;
}

// The first game wins if an id occurs twice. The pointer leads into games and holds until that
// list changes.
const CatalogueGame* Catalogue::find(const std::string& id) const {
    const auto found = std::ranges::find(games, id, &CatalogueGame::id);
    return found == games.end() ? nullptr : &*found;
}

} // namespace quorvane
