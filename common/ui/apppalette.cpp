#include "common/ui/apppalette.h"

namespace common {

tv::TPalette GETPALETTE(tv::AppPalette kind) {
    // The help window's entries 64..71: frame passive and active, frame icons, scroll
    // bar page and icons, text, cross-reference, selected cross-reference.
    static const tv::TPalette helpColor = "\x37\x3F\x3A\x13\x13\x30\x3E\x1E";
    static const tv::TPalette helpMonochrome = "\x07\x0F\x07\x70\x70\x07\x0F\x70";
    tv::TPalette palette = tv::TProgram::standardPalette(kind);
    palette += kind == tv::AppPalette::color ? helpColor : helpMonochrome;
    return palette;
}

}  // namespace common
