// A package in the game's own format, the way the menu falls back on it.
#include "packageFormats/StoredPackage.h"
#include "util/packageFormats/QuorEscapePackage.h"

namespace quorvane {
namespace {

class QuorEscapeFile : public StoredPackage<QuorEscapePackage> {
public:
    explicit QuorEscapeFile(FuzzedInput input) : StoredPackage(input, ".qep") {}
};

} // namespace
} // namespace quorvane

FUZZ_WITH(quorvane::QuorEscapeFile)
