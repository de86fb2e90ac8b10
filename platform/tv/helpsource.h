#pragma once
// The help compiler's front end: turns a help source text into topics for a help file.
//
// Source format (UTF-8 text; every character must exist in the PC character set):
//   ; comment                     a line starting with ';' is left out
//   .topic NAME = NUMBER Title    starts a topic: NAME (letters, digits, '_') is what
//                                 cross-references use, NUMBER (0..65535) its help
//                                 context, the rest of the line its title (NAME if none)
//   any other line                a line of the current topic's text
//   {shown text:NAME}             a cross-reference to topic NAME, shown as its text
//   {{                            a literal '{'
// Blank lines at the start and end of a topic are dropped, tabs become spaces up to the
// next multiple of 8, and no text line or title may be wider than maxLineWidth.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tv/helpfile.h"

namespace tv {

struct HelpDiagnostic {
    std::size_t line = 0;  // 1-based line of the source
    std::string message;
};

struct HelpCompileResult {
    std::vector<HelpTopic> topics;        // in source order; meaningful only without errors
    std::vector<HelpDiagnostic> errors;  // in source order
    bool ok() const { return errors.empty(); }
};

inline constexpr std::size_t helpMaxLineWidth = 76;  // the widest help window's interior

// Compiles a whole source. Every fault is reported, not only the first: duplicate topic
// names and context numbers, cross-references to unknown topics, malformed headers and
// links, text before the first topic, characters without a PC form, over-long lines.
HelpCompileResult compileHelpSource(std::string_view source);

// "file:line: message", the form compilers report in.
std::string formatDiagnostic(const std::string& fileName, const HelpDiagnostic& d);

}  // namespace tv
