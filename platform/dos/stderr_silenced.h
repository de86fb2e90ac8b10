#pragma once
// Points stderr at /dev/null for its lifetime: for libraries that print their
// complaints there while the screen belongs to the program (audio drivers probing for a
// sound card, a font reader meeting a damaged file).
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace dos {

class StderrSilenced {
public:
    StderrSilenced() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~StderrSilenced() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    StderrSilenced(const StderrSilenced&) = delete;
    StderrSilenced& operator=(const StderrSilenced&) = delete;

private:
    int saved_;
};

}  // namespace dos
