#pragma once
// Which object type each stream type number stands for. One registry per program,
// made at start-up and handed to every stream; no global table.
#include <functional>
#include <map>
#include <memory>

#include "platform/objects/object.h"

namespace objects {

class TStreamRegistry {
public:
    // Builds an object of the registered type from its fields on the stream (the type
    // number has already been read). Throws StreamError on damaged data.
    using Loader = std::function<std::unique_ptr<TStreamable>(TStream&)>;

    // Registers a type number. Refuses (returns false, keeps the first) number 0 and a
    // number already registered.
    bool add(StreamType type, Loader loader);
    bool contains(StreamType type) const { return loaders_.contains(type); }
    // The loader of a type number, or nullptr when it is not registered.
    const Loader* find(StreamType type) const;

private:
    std::map<StreamType, Loader> loaders_;
};

}  // namespace objects
