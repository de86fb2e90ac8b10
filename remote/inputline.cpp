/*
 * Passes a finished entry on only when ROLLOF finds an expression in it.
 */
#include "remote/inputline.h"

namespace remote {

void TINPUTLINE::completed(std::string_view entry) {
    if (const std::string_view roll = ROLLOF(entry); !roll.empty()) roll_(roll);
}

}  // namespace remote
