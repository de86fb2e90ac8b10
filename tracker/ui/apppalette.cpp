#include "tracker/ui/apppalette.h"

namespace tracker {

namespace {

// Help window: frame passive, frame active, frame icons, scroll bar page, scroll bar
// icons, normal text, cross-reference, selected cross-reference.
const tv::TPalette helpColor = "\x37\x3F\x3A\x13\x13\x30\x3E\x1E";
const tv::TPalette helpMonochrome = "\x07\x0F\x07\x70\x70\x07\x0F\x70";

}  // namespace

tv::TPalette GETPALETTE(tv::AppPalette kind) {
    tv::TPalette palette = tv::TProgram::standardPalette(kind);
    palette += kind == tv::AppPalette::color ? helpColor : helpMonochrome;
    return palette;
}

}  // namespace tracker
