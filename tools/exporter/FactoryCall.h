// Writes the call of ExporterSupport that builds one object.
#pragma once

#include "exporter/Layout.h"
#include "exporter/Scene.h"

#include <string>

namespace quorvane::exporter {

std::string factoryCall(const Document& document, const Object& object, const Layout& layout);

/// The constant that holds a built-in picture.
std::string embeddedNameOf(const Object& picture);

} // namespace quorvane::exporter
