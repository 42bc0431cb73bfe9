// One run of the sync: fetches the maker's catalogue and, if it is newer, its pictures one by one, then stores it all.
// A failure is logged and ends the run with nothing changed. Destroying the object ends the run too.
#pragma once

#include "moreGames/Catalogue.h"
#include "moreGames/CatalogueStore.h"
#include "runtime/Handle.h"

#include <cstddef>
#include <functional>
#include <string>

namespace quorvane {

class CatalogueSync {
public:
    /// Everything is held in memory until the end. The device limits each download; this limits their sum.
    static constexpr std::size_t MAXIMUM_TOTAL_BYTES = std::size_t{32} << 20;

    CatalogueSync(CatalogueStore store, std::string baseAddress, std::function<void()> onReplaced);
    CatalogueSync(const CatalogueSync&) = delete;
    CatalogueSync& operator=(const CatalogueSync&) = delete;
    ~CatalogueSync() = default;

    bool isRunning() const { return _isRunning; }

private:
    using Receiver = std::function<void(const Bytes&)>;

    void fetch(const std::string& relativeAddress, Receiver receiver);
    void fetchPicture(const std::string& relativeAddress, Receiver receiver);
    void onCatalogue(std::string xml);
    void fetchNextGame();
    void finish();

    CatalogueStore _store;
    std::string _baseAddress;
    std::function<void()> _onReplaced;
    Catalogue _catalogue;
    DownloadedIcons _download;
    std::size_t _totalBytes = 0;
    bool _isRunning = false;
    Handle _request;
};

} // namespace quorvane
