#pragma once
// An object stream over a file, read and written from its start onwards.
#include <string>

#include "platform/objects/stream.h"

namespace objects {

class TFileStream : public TStream {
public:
    enum class Mode {
        readOnly,   // an existing file, for reading
        readWrite,  // an existing file, read and written in place, never shortened
        create,     // a new or emptied file, for writing and reading
    };

    // Opens the file at exactly this path; isOpen() tells whether that worked and
    // openError() gives the errno value when it did not (EINVAL for what is not a
    // regular file, refused without waiting on it).
    TFileStream(const TStreamRegistry& registry, const std::string& path, Mode mode);
    ~TFileStream() override;

    bool isOpen() const { return fd_ >= 0; }
    int openError() const { return openError_; }
    // Closes the file; a later read or write is a StreamError.
    void close();

protected:
    std::size_t readSome(void* dst, std::size_t n) override;
    void writeAll(const void* src, std::size_t n) override;

private:
    int fd_ = -1;
    int openError_ = 0;
};

}  // namespace objects
