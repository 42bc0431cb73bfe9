// Runs a test fixture for each input of a fuzzer, so that every input meets a fresh device, as a test does.
//
// A fuzzer derives its run from the fixture of its layer and does its work in `TestBody`:
//
//   class StoredSave : public FoundationTest {
//   public:
//       explicit StoredSave(FuzzedInput input) : _input(input) {}
//       void TestBody() override { ... }
//   };
//   FUZZ_WITH(StoredSave)
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace quorvane {

using FuzzedInput = std::span<const std::uint8_t>;

/// A broken promise of the code under test is a fault, as a crash is: libFuzzer keeps the input that breaks it.
inline void require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "Broken: %s\n", promise);
        std::abort();
    }
}

} // namespace quorvane

// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): libFuzzer finds its entry point by this name.
#define FUZZ_WITH(Run)                                                                                                 \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                                \
        Run(quorvane::FuzzedInput(data, size)).TestBody();                                                             \
        return 0;                                                                                                      \
    }
