// The libraries under SDL write their troubles straight to standard error, many lines at a time, and
// then report them properly as well. While a Hush lives, that chatter goes nowhere.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine::sdl {

class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        dup2(standardError_, STDERR_FILENO);
        close(standardError_);
    }

private:
    int standardError_ = dup(STDERR_FILENO);
};

}  // namespace engine::sdl
