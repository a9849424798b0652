/*
 * Fills numbers into name patterns, one at a time or as a list counted from 1.
 */
#include "app/Design.h"

namespace game {

std::string numbered(std::string_view pattern, int number) {
    std::string text(pattern);
    // Only the first %d is filled.
    if (const auto place = text.find("%d"); place != std::string::npos) text.replace(place, 2, std::to_string(number));
    return text;
}

std::vector<std::string> series(std::string_view pattern, int count) {
    std::vector<std::string> names;
    // A count of 0 gives an empty list.
    for (int number = 1; number <= count; ++number) names.push_back(numbered(pattern, number));
    return names;
}

}  // namespace game
