// Small services that are used everywhere: optional callbacks, shuffling and links.
#pragma once

#include "runtime/Bytes.h"

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace quorvane {

/// Bytes with a read position.
struct ByteArray {
    Bytes bytes;
    std::size_t position = 0;
};

class Utility {
public:
    /// Gives a number from 0 up to, but not including, 1.
    using Generator = std::function<double()>;

    /// Opens the address in the system's browser. An empty address opens nothing.
    static void openLink(const std::string& url);

    /// Calls the callback, if there is one, with as many arguments as it declares: surplus ones are dropped and
    /// missing ones are empty.
    template <typename Result, typename... Parameters, typename... Arguments>
    static void execute(const std::function<Result(Parameters...)>& callback, Arguments&&... arguments) {
        if (!callback) {
            return;
        }
        if constexpr (sizeof...(Parameters) <= sizeof...(Arguments)) {
            using Given = std::tuple<Arguments&&...>;
            [&]<std::size_t... Index>(std::index_sequence<Index...>, [[maybe_unused]] Given given) {
                callback(std::forward<std::tuple_element_t<Index, Given>>(std::get<Index>(given))...);
            }
            (std::index_sequence_for<Parameters...>(), Given(std::forward<Arguments>(arguments)...));
        } else {
            using Missing = std::tuple_element_t<sizeof...(Arguments), std::tuple<Parameters...>>;
            execute(callback, std::forward<Arguments>(arguments)..., std::remove_cvref_t<Missing>());
        }
    }

    /// A shuffled copy. Draws once for every position, the last included: seeded puzzles depend on the count.
    template <typename Element>
    static std::vector<Element> shuffle(std::vector<Element> list, const Generator& generator = {}) {
        for (std::size_t position = 0; position < list.size(); ++position) {
            const double drawn = generator ? generator() : random();
            const auto offset = static_cast<std::size_t>(static_cast<double>(list.size() - position) * drawn);
            std::swap(list[position], list[position + offset]);
        }
        return list;
    }

    /// An unseeded number from 0 up to, but not including, 1.
    static double random();

    /// Hands freed memory back to the system, where the allocator can. Worth a call after a room is gone.
    static void runGC();
    static void forceGC() { runGC(); }

    static ByteArray cloneByteArray(const ByteArray& source) { return source; }
};

} // namespace quorvane
