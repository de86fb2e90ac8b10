#pragma once
// The root of the object hierarchy, and the streamable objects that object streams can
// put and get by their registered type number.
#include <cstdint>

namespace objects {

class TStream;

// Base of every object a collection can hold. Collections delete their items through it.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
    virtual ~TObject() = default;
};

// The type number 0 stands for "no object" on a stream and is never registered.
using StreamType = std::uint16_t;
inline constexpr StreamType NOSTREAMTYPE = 0;

// An object that writes its own fields to a stream. streamType() is the number the
// stream writes before the fields; NOSTREAMTYPE means the type is not streamable and
// putting it is an error. Reading back goes through the loader registered for the number.
class TStreamable : public TObject {
public:
    virtual StreamType streamType() const = 0;
    virtual void write(TStream& s) const = 0;
};

}  // namespace objects
