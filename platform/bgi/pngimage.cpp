/*
 * Hands the colour numbers of the canvas to libpng as palette indexes, by way of a temporary file
 * that is renamed into place.
 */
#include "platform/bgi/pngimage.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace bgi {

std::string writePng(const TCanvas& canvas, const std::string& path) {
    png_image image;
    // libpng's simplified interface expects a zeroed structure with its version set before use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.width());
    image.height = static_cast<png_uint_32>(canvas.height());
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = COLOURCOUNT;

    std::vector<png_byte> colormap;
    for (const TRgb& c : canvas.palette()) colormap.insert(colormap.end(), {c.r, c.g, c.b});

    const std::string temporary = path + ".tmp";
    // The second 0 is the row stride: rows follow one another without padding.
    if (!png_image_write_to_file(&image, temporary.c_str(), 0, canvas.pixels().data(), 0, colormap.data())) {
        std::remove(temporary.c_str());
        return "cannot write " + path + ": " + image.message;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before std::remove, which may change errno.
        const std::string reason = std::strerror(errno);
        std::remove(temporary.c_str());
        return "cannot write " + path + ": " + reason;
    }
    return {};
}

}  // namespace bgi
