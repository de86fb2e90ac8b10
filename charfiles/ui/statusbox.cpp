#include "charfiles/ui/statusbox.h"

#include "platform/tv/cp437.h"
#include "platform/tv/msgbox.h"

namespace charfiles {

namespace {

const tv::TRect STATUSBOUNDS(15, 5, 65, 15);
// A message box's text stands in its columns 3 .. width - 3, and this box's five text
// rows hold the five lines exactly, so no line may be wider than the text: a longer
// Current File line would wrap and push the last line out of the box.
constexpr std::size_t TEXTMARGINS = 5;

}  // namespace

void STATUS(tv::TProgram& app, const TROSTERCOMMANDS& roster) {
    const auto textWidth = static_cast<std::size_t>(STATUSBOUNDS.b.x - STATUSBOUNDS.a.x) - TEXTMARGINS;
    const auto shown = [](const std::string& path) { return tv::cp437::nameGlyphs(path); };
    tv::messageBoxRect(app, STATUSBOUNDS, roster.STATUSTEXT(textWidth, shown),
                       tv::mfInformation | tv::mfOKButton);
}

}  // namespace charfiles
