// The base of the generated sound tables, which say what a gameplay message sounds like.
#pragma once

#include "export/Combination.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class ExporterSupportSound {
public:
    ExporterSupportSound() = default;
    ExporterSupportSound(const ExporterSupportSound&) = delete;
    ExporterSupportSound& operator=(const ExporterSupportSound&) = delete;
    virtual ~ExporterSupportSound() = default;

    /// The sounds of the first pattern that accepts the message, or none.
    const SoundNames* match(std::string_view message) const;

    const std::vector<Combination>& combinations() const { return _combinations; }

protected:
    /// Makes the clip of that name playable.
    static void registerSound(const char* name);

    void defineSounds(const char* pattern, std::initializer_list<const char*> sounds);

private:
    std::vector<Combination> _combinations;
};

} // namespace quorvane
