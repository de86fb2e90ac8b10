#pragma once
// Reading a window dump as xwd writes it (the X Window Dump format), for tests that look
// at the pixels of a real terminal window. Only the form an X server with a 24-bit
// TrueColor visual writes is read: a Z pixmap of 24 or 32 bits per pixel.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vorn_test {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct XwdImage {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // row by row, width * height of them
};

// Reads the dump at path; throws std::runtime_error with the reason when it is not one
// of the form above.
XwdImage readXwd(const std::filesystem::path& path);

}  // namespace vorn_test
