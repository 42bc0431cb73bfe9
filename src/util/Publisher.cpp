/*
 * Picks a value for the current store, asking Platform at each call, so a swapped platform shows
 * in the next answer.
 */
#include "util/Publisher.h"

#include "BuildSettings.h"
#include "util/Platform.h"

namespace quorvane {

std::string Publisher::rateGameLink() {
    return valueByPlatform(buildSettings::GOOGLE_PLAY_LINK, buildSettings::AMAZON_LINK, buildSettings::APP_STORE_LINK);
}

std::string Publisher::valueByPlatform(std::string_view google, std::string_view amazon, std::string_view appStore) {
    if (Platform::isGooglePlay()) {
        return std::string(google);
    }
    if (Platform::isAmazon()) {
        return std::string(amazon);
    }
    return std::string(Platform::isAppStore() ? appStore : "-");
}

void Publisher::reset() {
    // The previous hook is destroyed here, so keep no pointer to it across a reset.
    specifics = std::make_unique<Specifics>();
}

} // namespace quorvane
