#pragma once
// Where the converter talks to its user: the lines it writes and the one key it may ask
// for. The program passes the real console; tests pass string streams and a scripted key.
#include <functional>
#include <ostream>

namespace migrate {

inline constexpr int NOKEY = -1;  // what readKey gives at the end of input

struct Console {
    std::ostream& out;              // the converter's messages
    std::ostream& err;              // why a conversion was refused or failed
    std::function<int()> readKey;   // one key, not echoed; NOKEY at the end of input
};

}  // namespace migrate
