// The more-games catalogue, as read from its XML text: the maker's games, and which of them each store promotes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

struct CatalogueGame {
    std::string id;
    std::string titleText;
    /// Both pictures' addresses are relative to the catalogue's own. Only API version 1 has title pictures.
    std::string iconLink;
    std::optional<std::string> titleLink;
    /// The game's page in the store that this program serves: a web or store link, or empty.
    std::string storeLink;
};

/// What the catalogue says to the store platform that this program serves. The default is the empty catalogue.
struct Catalogue {
    /// None for a text that is not XML.
    static std::optional<Catalogue> parse(const std::string& xml);

    /// False when either version is not a number.
    bool isNewerThan(const Catalogue& other) const;

    /// Null when no game has the id.
    const CatalogueGame* find(const std::string& id) const;

    std::string version = "0";
    /// Whether titles are texts, as from API version 2 on, rather than pictures.
    bool hasTitleTexts = false;
    std::vector<CatalogueGame> games;
    std::vector<std::string> moreGames;
    std::vector<std::string> featuredGames;
};

} // namespace quorvane
