/*
 * Writes messages to standard error, one line each: errors unconditionally, debug output only on
 * request.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace engine {

void logError(std::string_view tag, std::string_view message) { std::cerr << tag << ": " << message << '\n'; }

void logDebug(const char* format, ...) {
    // Looked up at the first call and then kept, so setting the variable later in the run changes
    // nothing.
    static const bool wanted = std::getenv("ENGINE_DEBUG_LOG") != nullptr;
    if (!wanted) return;
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
}

}  // namespace engine
