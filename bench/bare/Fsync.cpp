// The bytes of a saved game written to a file and synced to the disk, with nothing around it.
#include "bare/Bare.h"
#include "measures/Measures.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bare {

// fsync SOURCE DIRECTORY TIMES: `seconds` is the median time of one write and sync of the source's bytes.
int fsync(const std::vector<std::string>& arguments) {
    if (arguments.size() != 3) {
        throw std::invalid_argument("fsync SOURCE DIRECTORY TIMES");
    }
    std::ifstream source(arguments[0], std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
    const std::string path = arguments[1] + "/bare-fsync";
    std::vector<double> times;
    for (int time = std::stoi(arguments[2]); time > 0; --time) {
        const double started = measures::now();
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool isWritten = file >= 0 &&
                               write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                               ::fsync(file) == 0;
        if (file >= 0) {
            close(file);
        }
        if (!isWritten) {
            throw std::runtime_error("cannot write " + path);
        }
        times.push_back(measures::now() - started);
    }
    unlink(path.c_str());
    measures::report("seconds", measures::median(times));
    measures::report("bytes", static_cast<double>(bytes.size()));
    return 0;
}

} // namespace bare
