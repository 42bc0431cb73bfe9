// The values and hooks that differ from store to store.
#pragma once

#include "util/Facebook.h"
#include "util/Specifics.h"

#include <memory>
#include <string>
#include <string_view>

namespace quorvane {

class Publisher {
public:
    static inline std::unique_ptr<Specifics> specifics = std::make_unique<Specifics>();
    static inline Facebook facebook;

    /// The store page where the game is rated, a setting of the build.
    static std::string rateGameLink();

    /// "-" on any other platform.
    static std::string valueByPlatform(std::string_view google, std::string_view amazon, std::string_view appStore);

    /// Puts the plain device hook back.
    static void reset();
};

} // namespace quorvane
