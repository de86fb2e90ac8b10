#pragma once
// The one error an object stream reports: what went wrong and a sentence saying so.
#include <stdexcept>
#include <string>

namespace objects {

class StreamError : public std::runtime_error {
public:
    enum class Kind {
        read,   // the data ended early or could not be read
        write,  // the bytes could not be written, or a field does not fit its layout
        get,    // an unknown type number, a wrong kind of object, or damaged contents
        put,    // the object's type is not registered for streams
    };

    StreamError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace objects
