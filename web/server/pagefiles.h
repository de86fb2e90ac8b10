#pragma once
// The page's files, compiled into the program from web/page/ by the build.
#include <optional>
#include <string_view>
#include <vector>

namespace web {

struct TPAGEFILE {
    std::string_view path;  // "/index.html"
    std::string_view bytes;
};

const std::vector<TPAGEFILE>& pageFiles();

struct TPAGERESPONSE {
    std::string_view bytes;
    std::string_view contentType;
};

// The file an HTTP GET of `path` gets ("/" is the page itself), or nothing (404).
std::optional<TPAGERESPONSE> findPageFile(std::string_view path);

}  // namespace web
