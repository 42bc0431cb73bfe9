// What the exporter refuses, and what it packs. tests/export follows what it accepts all the way to the stage.

#include "exporter/Art.h"
#include "exporter/DocumentWriter.h"
#include "exporter/Files.h"
#include "exporter/PackageWriter.h"
#include "exporter/SceneReader.h"
#include "exporter/SoundTableWriter.h"
#include "support/Directories.h"
#include "support/TestPictures.h"

#include <gmock/gmock.h>

namespace quorvane::exporter {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Matches a callable that throws a std::runtime_error whose text fits the message; another type of
// exception fails the match.
auto failsWith(const testing::Matcher<std::string>& message) {
    return testing::ThrowsMessage<std::runtime_error>(message);
}

class Exporter : public testing::Test {
protected:
    Scene sceneOf(const std::string& objects) {
        writeIfChanged(sceneFile, "package: First\nCell:\n" + objects);
        return readScene(sceneFile);
    }

    // The art directory does not exist until one of these two helpers writes into it.
    void putArt(const std::string& name, const Bytes& bytes) { writeIfChanged(art / name, toText(bytes)); }
    void putLayout(const std::string& text) { writeIfChanged(art / "layout.json", text); }

    // Declared first, because the two paths below are built from it.
    TemporaryDirectory directory;
    const fs::path sceneFile = directory.path() + "/cell.yaml";
    const fs::path art = directory.path() + "/art/cell";
    const Bytes png = makePng(2, 2, plain(0xFFFFFFFF));
    // 4 by 4 against the 2 by 2 of png, so png does not fit as its mask.
    const Bytes jpeg = makeJpeg(4, 4, plain(0xFFFFFFFF));
};

TEST_F(Exporter, GroupsRepeatInOrderAndAdditionsReachSpans) {
    // The group runs for 2 and then for 1, with # taking that number. Within _s{0..1} the # is the
    // inner number instead, so valve1_s0 reuses the picture Cell_valve2_s0 and valve1_s1 reuses
    // Cell_valve2_s1.
    const Scene scene = sceneOf("  valves 2..1:\n"
                                "    valve#:\n"
                                "      is: container hidden mouseChildren\n"
                                "      _s{0..1}: picture like=valve2_s#\n"
                                "    put#: container\n"
                                "  also:\n"
                                "    valve2_s1..valve1: shared\n");

    std::vector<std::string> summaries;
    for (const Object& object : scene.documents.front().objects) {
        summaries.push_back(object.parent + "/" + object.name + (object.shown ? "" : " hidden") +
                            (object.shared ? " shared" : "") + (object.assetId.empty() ? "" : " " + object.assetId));
    }
    // The span valve2_s1..valve1 follows the order of listing, so it takes in put2 and valve1 but
    // stops before valve1_s0. The word hidden stays with the containers and is not passed on to
    // their pictures.
    EXPECT_THAT(summaries,
                ElementsAre("/valve2 hidden", "valve2/valve2_s0 Cell_valve2_s0",
                            "valve2/valve2_s1 shared Cell_valve2_s1", "/put2 shared", "/valve1 hidden shared",
                            "valve1/valve1_s0 Cell_valve2_s0", "valve1/valve1_s1 Cell_valve2_s1", "/put1"));
}

TEST_F(Exporter, AMistakeInASceneFileIsNamedByLineAndObject) {
    const std::map<std::string, std::string> cases{
        {"  rock: pictur", ":3: Cell.rock: 'pictur' is no kind"},
        {"  rock: picture tap", ":3: Cell.rock: 'tap' is no word"},
        {"  rock: container alpha=0.5", ":3: Cell.rock: 'alpha=0.5' is no word"},
        {"  rock: picture blend=screen", ":3: Cell.rock: 'blend=screen'"},
        {"  rock: picture alpha=158", ":3: Cell.rock: alpha '158'"},
        {"  rock: area", ":3: Cell.rock: its name must end in _area"},
        {"  rock_area: area", ":3: Cell.rock_area: there is no rock"},
        {"  lock: container\n  lock_bounds: bounds", ":4: Cell.lock_bounds: must lie in the container lock"},
        {"  rock{1..2}: picture\n  rock2: picture", ":4: Cell.rock2: listed twice"},
        {"  rock#: picture", ":3: Cell.rock#: a name is"},
        {"  rock: picture like=lid\n  lid: picture", ":3: Cell.rock: like=lid names no earlier picture"},
        {"  rock: picture like=Yard.lid", ":3: Cell.rock: like=Yard.lid"},
        {"  sign: text key=mPlay", ":3: Cell.sign: a text needs"},
        {"  box:\n    is: picture\n    _lid: picture", ":3: Cell.box: only a container"},
        {"  rock: picture\n  also:\n    rok: correct", ":5: Cell.rok: not listed above"},
        {"  rock{0..255}: picture", ":2: Cell has more objects"},
        {"  rock: [picture]", ":3: expected lines"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { sceneOf(mistake.first); }, failsWith(HasSubstr("cell.yaml" + mistake.second)));
    }
}

TEST_F(Exporter, APatternMustNameASound) {
    writeIfChanged(sceneFile, "SoundsCell:\n  Cell.rock.show:\n");
    EXPECT_THAT([&] { soundTableCode(sceneFile); }, failsWith(HasSubstr("cell.yaml:2: Cell.rock.show names no sound")));
}

TEST_F(Exporter, EveryDisagreementWithTheArtIsReportedAtOnce) {
    const Scene scene = sceneOf("  part{1..4}: picture\n  part1_area: area\n  part2_shapeArea: shapeArea\n"
                                "  part3_area: area\n  part4_area: area");
    putLayout(R"({"Yard": {}, "Cell": {
        "part1": {"rect": [0, 0, 9, 9]}, "part2": {"rect": [0, 0, 9, 9]}, "part3": {"rect": [0, 0, 9, 9]},
        "part4": {"rect": [0, 0, 9]}, "part2_shapeArea": {"rect": [0, 0, 9, 9]}, "part3_area": {"rect": [0, 0, 0, 9]},
        "part4_area": {"rect": [0, 0, 9, 9]}, "ghost": {}}})");
    putArt("Cell_part2.jpg", jpeg);
    putArt("Cell_part2.mask.png", png);
    // PNG bytes under a .jpg name: the content has to agree with the ending.
    putArt("Cell_part3.jpg", png);
    putArt("Cell_part4.png", png);
    putArt("Cell_part4.mask.png", png);

    // One exception carries the whole list, so readArt must go on past each finding. For instance,
    // part1 lacks a picture, part1_area lacks a place in the layout, and the mask of part2 has the
    // wrong size.
    EXPECT_THAT([&] { readArt(scene, art); },
                failsWith(AllOf(HasSubstr("layout.json: Yard: is not in cell.yaml"),
                                HasSubstr("layout.json: Cell.ghost: is not in cell.yaml"),
                                HasSubstr("Cell.part1_area: has no place"),
                                HasSubstr("Cell.part4: \"rect\" must be a list of 4 numbers"),
                                HasSubstr("Cell.part2_shapeArea: \"rect\" does not suit"),
                                HasSubstr("Cell.part3_area: its rectangle is empty"),
                                HasSubstr("Cell_part1.jpg or .png is missing"),
                                HasSubstr("Cell_part2.mask.png is not a PNG of its picture's size"),
                                HasSubstr("Cell_part3.jpg is not a picture of its type"),
                                HasSubstr("Cell_part4.mask.png: no object of the layout shows this picture"))));

    putLayout("{");
    EXPECT_THAT([&] { readArt(scene, art); }, failsWith(HasSubstr("layout.json: ")));
}

TEST_F(Exporter, APackageHoldsOnlyItsOwnPictures) {
    // rock falls to First, the package named at the top of the file; package=Second overrides that
    // for pump alone.
    const Scene scene = sceneOf("  rock: picture\n  pump: picture package=Second");
    putLayout(R"({"Cell": {"rock": {"rect": [0, 0, 9, 9]}, "pump": {"rect": [0, 0, 9, 9]}}})");
    putArt("Cell_rock.jpg", jpeg);
    putArt("Cell_rock.mask.png", makeMask(4, 4, plain(0)));
    putArt("Cell_pump.png", png);
    const Art found = readArt(scene, art);

    EXPECT_THAT(filesOfPackage(scene, found, "First"), ElementsAre(art / "Cell_rock.jpg", art / "Cell_rock.mask.png"));
    EXPECT_THAT(filesOfPackage(scene, found, "Second"), ElementsAre(art / "Cell_pump.png"));
}

TEST_F(Exporter, ArtThatArrivesLaterIsWatchedForAndLeavesTheHeaderAlone) {
    const Scene scene = sceneOf("  rock: picture");
    const Art none = readArt(scene, art);
    // While the art directory is missing, its parent is the input, so that its appearance can be
    // noticed.
    EXPECT_THAT(none.inputs, testing::Each(fs::path(directory.path())));

    putArt("Cell_rock.png", png);
    // Without a layout the picture on disk is not taken up, and that is no error.
    EXPECT_TRUE(readArt(scene, art).pictures.empty());
    putLayout(R"({"Cell": {"rock": {"rect": [1, 2, 9, 9]}}})");
    const Art some = readArt(scene, art);

    EXPECT_THAT(some.inputs, ElementsAre(art, art / "layout.json", art / "Cell_rock.png"));
    // Art changes the source but not the header, so code that includes the header is not affected.
    EXPECT_EQ(documentCode(scene, some).header, documentCode(scene, none).header);
    EXPECT_NE(documentCode(scene, some).source, documentCode(scene, none).source);
}

TEST_F(Exporter, AnUnchangedPackageIsNotWrittenAgain) {
    const fs::path zip = directory.path() + "/Cell.zip";
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    putArt("Cell_rock.png", png);
    writeIfChanged(zip, zipOf({art / "Cell_rock.png"}));
    fs::last_write_time(zip, longAgo);
    // The picture's time changes between the two calls of zipOf, so the bytes of the zip must not
    // depend on it, or the package would be written again.
    fs::last_write_time(art / "Cell_rock.png", longAgo);
    // Read back instead of using longAgo, since a file system may round the time it is given.
    const auto written = fs::last_write_time(zip);

    writeIfChanged(zip, zipOf({art / "Cell_rock.png"}));

    EXPECT_EQ(fs::last_write_time(zip), written);
}

} // namespace
} // namespace quorvane::exporter
