#pragma once
// What the harnesses share: a scratch directory per fuzzing process, whole-file reads
// and writes, an input split into the files of one case, and the check that stops the
// run when a reader breaks a promise.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace fuzzing {

using Bytes = std::vector<std::uint8_t>;

// A broken promise: libFuzzer keeps the input that caused it and reports it.
#define FUZZ_CHECK(condition)                                                          \
    do {                                                                               \
        if (!(condition)) {                                                            \
            std::fprintf(stderr, "%s:%d: promise broken: %s\n", __FILE__, __LINE__,    \
                         #condition);                                                  \
            std::abort();                                                              \
        }                                                                              \
    } while (0)

// An empty directory of this process under the system's temporary directory (the
// tests' own scratch directory); emptied again by clear() before each case and removed
// when the process ends.
class ScratchDir : public testing_support::ScratchDir {
public:
    void clear() const {
        for (const auto& entry : std::filesystem::directory_iterator(path()))
            std::filesystem::remove_all(entry.path());
    }
    // The names of the files in the directory.
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(path()))
            all.push_back(entry.path().filename().string());
        return all;
    }
};

inline void writeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
}

// The whole file, or nothing when there is none.
inline std::optional<Bytes> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes of a file of fixed-size records without record n (as far as the file holds it).
inline Bytes withoutRecord(Bytes file, std::size_t recordSize, std::int64_t n) {
    const auto from = static_cast<std::size_t>(n) * recordSize;
    if (from < file.size())
        file.erase(file.begin() + static_cast<long>(from),
                   file.begin() + static_cast<long>(std::min(file.size(), from + recordSize)));
    return file;
}

// One fuzz input read as consecutive parts: a flag byte, then files each given as a
// 16-bit little-endian length and that many bytes; the last file takes whatever is
// left. Missing bytes read as 0, so every input is a valid case.
class InputParts {
public:
    explicit InputParts(std::span<const std::uint8_t> data) : data_(data) {}

    std::uint8_t byte() {
        if (data_.empty()) return 0;
        const std::uint8_t b = data_.front();
        data_ = data_.subspan(1);
        return b;
    }
    Bytes sized() {
        const std::size_t low = byte();
        const std::size_t length = std::min(low | static_cast<std::size_t>(byte()) << 8, data_.size());
        Bytes part(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(length));
        data_ = data_.subspan(length);
        return part;
    }
    Bytes rest() {
        Bytes part(data_.begin(), data_.end());
        data_ = {};
        return part;
    }

private:
    std::span<const std::uint8_t> data_;
};

// The bytes a seed writer puts down for a sized part.
inline void appendSized(Bytes& out, std::span<const std::uint8_t> part) {
    out.push_back(static_cast<std::uint8_t>(part.size() & 0xFF));
    out.push_back(static_cast<std::uint8_t>(part.size() >> 8));
    out.insert(out.end(), part.begin(), part.end());
}

}  // namespace fuzzing
