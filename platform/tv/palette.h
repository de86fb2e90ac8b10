#pragma once
// A palette maps a view's colour index (1-based) to an index of its owner's palette; the
// application's palette maps to attribute bytes (background * 16 + foreground). An empty
// palette passes indices through unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

class TPalette {
public:
    TPalette() = default;
    // From a literal such as "\x01\x02\x03": every byte counts, embedded zeros included.
    template <std::size_t N>
    TPalette(const char (&bytes)[N]) : data_(bytes, N - 1) {}  // NOLINT: implicit on purpose
    explicit TPalette(std::string_view bytes) : data_(bytes) {}

    std::size_t size() const { return data_.size(); }
    bool empty() const { return data_.empty(); }
    // Entry i, 1-based; the caller checks 1 <= i <= size().
    std::uint8_t operator[](std::size_t i) const { return static_cast<std::uint8_t>(data_[i - 1]); }
    void set(std::size_t i, std::uint8_t value) { data_[i - 1] = static_cast<char>(value); }
    // The entries as bytes, as they are stored in a settings file.
    const std::string& bytes() const { return data_; }

    TPalette& operator+=(const TPalette& more) { data_ += more.data_; return *this; }
    friend bool operator==(const TPalette&, const TPalette&) = default;

private:
    std::string data_;
};

}  // namespace tv
