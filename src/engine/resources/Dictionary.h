// The content of a property list: strings, numbers and further dictionaries, by key.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"

namespace engine {

class Dictionary {
public:
    // Throws a ResourceError unless the file is a property list with a dictionary at its root.
    static Dictionary read(Resources& resources, std::string_view name);

    // Each gives the fallback, or an empty dictionary, for a key that is absent or of another type.
    std::string text(std::string_view key, std::string_view fallback = {}) const;
    float number(std::string_view key, float fallback = 0) const;  // A boolean is 0 or 1.
    const Dictionary& dictionary(std::string_view key) const;

private:
    void fill(void* plist);

    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, float, std::less<>> numbers_;
    std::map<std::string, Dictionary, std::less<>> dictionaries_;
};

}  // namespace engine
