// One-line messages on standard error.
#pragma once

#include <string_view>

namespace engine {

void logError(std::string_view tag, std::string_view message);

// Formats like printf. Silent unless the environment variable ENGINE_DEBUG_LOG is set.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);

}  // namespace engine
