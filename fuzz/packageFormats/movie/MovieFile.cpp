// A package in the movie format, the way each level and the menu load theirs.
#include "packageFormats/StoredPackage.h"
#include "runtime/pictures/Movie.h"
#include "util/packageFormats/SwfPackage.h"

namespace quorvane {
namespace {

class MovieFile : public StoredPackage<SwfPackage> {
public:
    explicit MovieFile(FuzzedInput input) : StoredPackage(input, MOVIE_EXTENSION) {}
};

} // namespace
} // namespace quorvane

FUZZ_WITH(quorvane::MovieFile)
