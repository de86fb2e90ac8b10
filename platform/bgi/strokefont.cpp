#include "platform/bgi/strokefont.h"

// The library's header declares C functions without saying so.
extern "C" {
#include <hersheyfont.h>
}

#include "platform/dos/stderr_silenced.h"

namespace bgi {

std::unique_ptr<TStrokeFont> TStrokeFont::load(const std::string& name) {
    // The reader prints what it finds wrong with a damaged file; the screen is ours.
    const dos::StderrSilenced quiet;
    hershey_font* font = hershey_font_load(name.c_str());
    if (!font) return nullptr;
    return std::unique_ptr<TStrokeFont>(new TStrokeFont(font));
}

TStrokeFont::~TStrokeFont() { hershey_font_free(font_); }

int TStrokeFont::advance(unsigned char c) const {
    if (c < 32 || c > 126) return 0;
    return hershey_font_glyph(font_, c)->width;
}

int TStrokeFont::width(std::string_view text) const {
    int units = 0;
    for (char c : text) units += advance(static_cast<unsigned char>(c));
    return units;
}

std::vector<TStroke> TStrokeFont::strokes(unsigned char c) const {
    std::vector<TStroke> result;
    if (advance(c) == 0) return result;
    for (const hershey_path* p = hershey_font_glyph(font_, c)->paths; p; p = p->next) {
        TStroke stroke;
        for (unsigned i = 0; i < p->nverts; ++i) stroke.push_back({p->verts[i].x, p->verts[i].y});
        result.push_back(std::move(stroke));
    }
    return result;
}

}  // namespace bgi
