/*
 * Writes catalogues as XML and fetches icons from the manager as plain return values. The requests
 * answer through callbacks, so both helpers advance the clock before they return.
 */
#include "moreGames/CatalogueTest.h"

namespace quorvane {

std::string CatalogueXml::text() const {
    const std::vector<std::string> stores = {"AppStore", "GooglePlay", "Amazon"};
    std::string xml = "<Fennick><Version> " + version + " </Version>";
    // The first format is marked by the absence of this element.
    if (apiVersion != 1) {
        xml += "<APIVersion>" + std::to_string(apiVersion) + "</APIVersion>";
    }
    xml += "<Games>";
    for (const std::string& id : games) {
        xml += "<Game Id='" + id + "'><Title text='Title of " + id + "' link='title-" + id + "'/>";
        xml += "<Icon link='icon-" + id + "'/>";
        for (const std::string& store : stores) {
            xml += "<" + store + " link='" + linkPrefix + store + "/" + id + "'/>";
        }
        xml += "</Game>";
    }
    xml += "</Games>";
    // Format 1 has a single pair of lists without a suffix, such as MoreGames; format 2 has a pair
    // per store, such as MoreGames_Amazon.
    for (const std::string& store : apiVersion == 1 ? std::vector<std::string>{""} : stores) {
        for (std::string list : {"MoreGames", "FeaturedGames"}) {
            list += store.empty() ? "" : "_" + store;
            xml += "<" + list + ">";
            for (const std::string& id : promoted) {
                xml += "<Game>\n  " + id + "\n</Game>";
            }
            xml += "</" + list + ">";
        }
    }
    return xml + "</Fennick>";
}

std::optional<GameIcon> CatalogueTest::featured() {
    std::optional<GameIcon> answer;
    // The handle is kept in a local so that the request lives until the clock has moved. An answer
    // that does not come leaves the optional empty.
    const Handle request = manager().getFeaturedGameIcon([&](GameIcon icon) { answer = std::move(icon); });
    device.clock.advance(0);
    return answer;
}

std::vector<GameIcon> CatalogueTest::moreGames(std::size_t count) {
    std::vector<GameIcon> answer;
    const Handle request =
        manager().getMoreGamesIcons([&](std::vector<GameIcon> icons) { answer = std::move(icons); }, count);
    device.clock.advance(0);
    return answer;
}

} // namespace quorvane
