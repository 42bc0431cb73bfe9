// The kinds and the words that describe an object in a scene file, such as "picture hidden alpha=0.6".
#pragma once

#include "exporter/Scene.h"

#include <string>

namespace quorvane::exporter {

// Both throw std::invalid_argument for a word that they do not know or that does not suit the object.

/// Gives the object its kind and that kind's start state.
void applyKind(Object& object, const std::string& word);

void applyWord(Object& object, const std::string& word);

} // namespace quorvane::exporter
