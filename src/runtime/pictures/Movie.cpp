/*
 * Loads a zip of pictures in steps that pass between a worker and the caller's thread. A worker
 * reads and indexes the archive in `open`. `decode` then turns each picture entry into a job for
 * `loadPictures`, and `complete` gathers the results by name and makes the callback. One shared
 * `MovieLoad` carries the state through these steps. Errors do not stop the load: the first reason
 * is kept, and the callback still gets the pictures that worked.
 */
#include "runtime/pictures/Movie.h"

#include "runtime/Runtime.h"
#include "runtime/events/CallbackScope.h"
#include "runtime/pictures/PictureDecoder.h"
#include "runtime/pictures/PictureLoader.h"
#include "runtime/pictures/ZipArchive.h"

#include <set>

namespace quorvane {

namespace {

constexpr std::string_view MASK_ENDING = ".mask.png";

// The ending is compared exactly, so `A.PNG` is passed over. Masks end in `.png` too and would
// otherwise be listed as pictures of their own.
bool isPicture(const std::string& entry) {
    return entry.ends_with(".jpg") || (entry.ends_with(".png") && !entry.ends_with(MASK_ENDING));
}

std::string idOf(const std::string& entry) {
    return entry.substr(0, entry.rfind('.'));
}

// `ui/button.png` becomes `ui/button::png`. Keeping the extension lets `a.png` and `a.jpg` stand
// side by side in the map.
std::string exportedNameOf(const std::string& entry) {
    return idOf(entry) + "::" + entry.substr(entry.rfind('.') + 1);
}

class MovieLoad : public Registration, public std::enable_shared_from_this<MovieLoad> {
public:
    MovieLoad(std::string path, std::function<void(Movie)> onComplete)
        : _path(std::move(path)), _onComplete(std::move(onComplete)) {}

    /// The workers' part of the first step.
    void open(const IFiles& files) {
        try {
            _archive = std::make_shared<ZipArchive>(files.read(_path));
        } catch (const FileError& error) {
            _movie.error = error.what();
        } catch (const std::exception& error) {
            // `_archive` stays null after a failure, so `decode` finds no jobs and goes on to
            // report the error.
            fail(error.what());
        }
    }

    void decode() {
        if (!active) {
            return;
        }
        std::vector<PictureJob> jobs = _archive ? listJobs() : std::vector<PictureJob>();
        // From here only the jobs hold the archive, so its memory goes when the last of them has
        // been dropped.
        _archive.reset();
        if (jobs.empty()) {
            // When `open` has already failed, its reason stands, because `fail` keeps only the
            // first.
            fail("the package holds no picture");
            complete({});
            return;
        }
        loadPictures(std::move(jobs), [self = shared_from_this()](const std::vector<LoadedPicture>& pictures) {
            self->complete(pictures);
        }).detach();
    }

private:
    std::vector<PictureJob> listJobs() {
        // The set drops duplicate names and sorts the rest, so the first reason reported is that
        // of the first failing name in this order.
        const std::set<std::string> entries(_archive->names().begin(), _archive->names().end());
        std::vector<PictureJob> jobs;
        for (const std::string& entry : entries) {
            if (isPicture(entry)) {
                const std::string mask = idOf(entry).append(MASK_ENDING);
                // `_entries` grows in step with `jobs`: `complete` finds the name of a result by
                // its index alone.
                _entries.push_back(entry);
                // A job reads both entries but parses only the picture's header. Pixels or a mask
                // that cannot be decoded therefore show up later, not in `_movie.error`.
                jobs.emplace_back([archive = _archive, entry, mask, hasMask = entries.contains(mask)] {
                    return openPicture(archive->read(entry), hasMask ? archive->read(mask) : Bytes());
                });
            }
        }
        return jobs;
    }

    void complete(const std::vector<LoadedPicture>& pictures) {
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            if (pictures[index].pixels) {
                _movie.pictures[exportedNameOf(_entries[index])] = pictures[index].pixels;
            } else {
                fail(_entries[index] + ": " + pictures[index].error);
            }
        }
        // The exchange lets the callback run once at most, and not at all when the load was
        // cancelled in the meantime.
        if (active.exchange(false)) {
            const CallbackScope scope;
            _onComplete(std::move(_movie));
        }
    }

    void fail(const std::string& reason) {
        if (_movie.error.empty()) {
            _movie.error = _path + ": " + reason;
        }
    }

    std::string _path;
    std::function<void(Movie)> _onComplete;
    std::shared_ptr<ZipArchive> _archive;
    std::vector<std::string> _entries;
    Movie _movie;
};

} // namespace

Handle loadMovie(const std::string& path, std::function<void(Movie)> onComplete) {
    const IFiles* files = Runtime::files();
    // This is thrown to the caller directly. Failures to read or parse the file arrive in
    // `Movie::error` instead.
    if (!files) {
        throw std::logic_error("Cannot load " + path + " on a device without file access.");
    }
    auto load = std::make_shared<MovieLoad>(path, std::move(onComplete));
    Runtime::workers().run([load, files] { load->open(*files); }, [load] { load->decode(); });
    return Handle(load);
}

} // namespace quorvane
