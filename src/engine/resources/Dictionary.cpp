/*
 * Parses an XML property list with libplist and copies the values into three maps, one for each
 * kind of value. The parsed tree is freed before read returns, so a Dictionary holds nothing of
 * the library's. fill calls itself for nested dictionaries. The lookups search just the map of the
 * type asked for, which is how a key of another type comes to give the fallback.
 */
#include "engine/resources/Dictionary.h"

#include <plist/plist.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

using Allocation = std::unique_ptr<void, decltype(&std::free)>;

template <class Value>
Value valueOf(plist_t node, void (*get)(plist_t, Value*)) {
    // Zeroed first, so that a getter that writes nothing yields null or 0.
    Value value{};
    get(node, &value);
    return value;
}

}  // namespace

Dictionary Dictionary::read(Resources& resources, std::string_view name) {
    const std::string xml = resources.read(name);
    plist_t root = nullptr;
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &root);
    const std::unique_ptr<void, decltype(&plist_free)> owner(root, plist_free);
    // Text that does not parse leaves the root null, whose type is PLIST_NONE, so it is refused
    // here too.
    if (plist_get_node_type(root) != PLIST_DICT) throw ResourceError(name, "not a property list");
    Dictionary result;
    result.fill(root);
    return result;
}

void Dictionary::fill(void* plist) {
    const Allocation cursor(valueOf(plist, plist_dict_new_iter), std::free);
    while (true) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(plist, cursor.get(), &key, &item);
        // The library allocates a copy of the key for the caller to free. At the end of the
        // dictionary it is null, which free accepts.
        const Allocation keyOwner(key, std::free);
        if (!item) return;
        switch (plist_get_node_type(item)) {
            case PLIST_STRING: texts_[key] = plist_get_string_ptr(item, nullptr); break;
            case PLIST_REAL: numbers_[key] = static_cast<float>(valueOf(item, plist_get_real_val)); break;
            case PLIST_BOOLEAN: numbers_[key] = valueOf(item, plist_get_bool_val); break;
            case PLIST_DICT: dictionaries_[key].fill(item); break;
            // Other types, integers and arrays among them, are left out, so their keys read as
            // absent.
            default: break;
        }
    }
}

std::string Dictionary::text(std::string_view key, std::string_view fallback) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? std::string(fallback) : found->second;
}

float Dictionary::number(std::string_view key, float fallback) const {
    const auto found = numbers_.find(key);
    return found == numbers_.end() ? fallback : found->second;
}

const Dictionary& Dictionary::dictionary(std::string_view key) const {
    // Static, so that the returned reference stays valid and lookups can be chained through
    // missing dictionaries.
    static const Dictionary empty;
    const auto found = dictionaries_.find(key);
    return found == dictionaries_.end() ? empty : found->second;
}

}  // namespace engine
