/*
 * Holds the loaders by type number, for streams to look up when they build objects.
 */
#include "platform/objects/registry.h"

namespace objects {

bool TStreamRegistry::add(StreamType type, Loader loader) {
    if (type == NOSTREAMTYPE || !loader) return false;
    // emplace leaves an existing entry alone and reports false.
    return loaders_.emplace(type, std::move(loader)).second;
}

const TStreamRegistry::Loader* TStreamRegistry::find(StreamType type) const {
    auto it = loaders_.find(type);
    return it == loaders_.end() ? nullptr : &it->second;
}

}  // namespace objects
