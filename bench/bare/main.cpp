// bare_bench JOB ARGUMENTS...: one job done with the bare libraries. It prints its figures as `name value` lines.
#include "bare/Bare.h"

#include <exception>
#include <iostream>
#include <map>

int main(int count, char** values) {
    const std::map<std::string, int (*)(const std::vector<std::string>&)> jobs{
        {"window", bare::window}, {"zoom", bare::zoom},   {"decode", bare::decode},
        {"fsync", bare::fsync},   {"music", bare::music},
    };
    const std::vector<std::string> arguments(values + std::min(count, 2), values + count);
    const auto job = count >= 2 ? jobs.find(values[1]) : jobs.end();
    if (job == jobs.end()) {
        std::cerr << "usage: bare_bench window|zoom|decode|fsync|music ARGUMENTS...\n";
        return 2;
    }
    try {
        return job->second(arguments);
    } catch (const std::exception& error) {
        std::cerr << "bare_bench: " << error.what() << '\n';
        return 1;
    }
}
