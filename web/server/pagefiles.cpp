/*
 * Looks a request path up in the list of built-in files and picks the content type from the path's
 * extension.
 */
#include "web/server/pagefiles.h"

namespace web {

namespace {

std::string_view contentTypeOf(std::string_view path) {
    const auto dot = path.rfind('.');
    // The dot stays in the extension and the last one counts: "/app.min.js" gives ".js".
    const std::string_view ext = dot == std::string_view::npos ? "" : path.substr(dot);
    if (ext == ".html") return "text/html; charset=utf-8";
    if (ext == ".css") return "text/css; charset=utf-8";
    if (ext == ".js") return "text/javascript; charset=utf-8";
    if (ext == ".svg") return "image/svg+xml";
    if (ext == ".png") return "image/png";
    return "application/octet-stream";
}

}  // namespace

std::optional<TPAGERESPONSE> findPageFile(std::string_view path) {
    if (path == "/") path = "/index.html";
    // The path must equal a listed one exactly, with "/" as the one alias.
    for (const TPAGEFILE& file : pageFiles())
        if (file.path == path) return TPAGERESPONSE{file.bytes, contentTypeOf(path)};
    return std::nullopt;
}

}  // namespace web
