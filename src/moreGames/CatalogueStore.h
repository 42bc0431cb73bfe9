// The catalogue's files on the device: the copy that ships with the game, and the downloaded one that overrides it.
//
// A new download is first written to a staging directory, its catalogue file last. That one write is the moment of the
// replacement: before it readers ignore the staging directory, after it they look there first. Moving the files into
// place is only tidying up, and whatever a crash leaves undone of it is taken up again at the next start.
#pragma once

#include "moreGames/Catalogue.h"
#include "runtime/Bytes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

/// The picture files of one game.
struct IconDirectory {
    std::string name;
    Bytes icon;
    std::optional<Bytes> title;
};

/// Everything that one sync has fetched.
struct DownloadedIcons {
    std::string xml;
    std::vector<IconDirectory> directories;
};

class CatalogueStore {
public:
    static constexpr std::string_view ICON_FILE = "Icon.jpg";
    static constexpr std::string_view TITLE_FILE = "Title.png";

    explicit CatalogueStore(std::string fileName);

    const std::string& fileName() const { return _fileName; }

    /// The empty catalogue when there is none to be read.
    Catalogue catalogueInUse() const;

    /// The path of one of a game's picture files, if it has that file.
    std::optional<std::string> findPicture(const std::string& id, std::string_view file) const;

    /// Replaces the downloaded copy, all or nothing. False, and logged, when the old copy stays.
    bool replace(const DownloadedIcons& download) const;

    /// Completes a replacement that was cut short after its moment, and discards one that did not get that far.
    /// False, and logged, when the device refuses.
    bool tidyUp() const;

private:
    bool isDirectoryName(const std::string& id) const;
    std::string catalogueIn(const std::string& directory) const;
    std::optional<std::string> findFile(const std::string& relativePath) const;
    void stage(const DownloadedIcons& download) const;
    void removeOldContent() const;
    void moveStagedContent() const;

    std::string _fileName;
};

} // namespace quorvane
