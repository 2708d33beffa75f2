// Look-ups in the short record lists of the account and the stores, by one of a record's fields.
#pragma once

#include <algorithm>
#include <functional>

namespace lodestep {

// The first record whose `field` equals `key`, or null.
template <class List, class Field, class Key>
auto* FindRecord(List& list, Field field, const Key& key) {
    const auto found = std::ranges::find(list, key, field);
    return found == list.end() ? nullptr : &*found;
}

// Removes the first such record; false when there is none.
template <class List, class Field, class Key>
bool EraseRecord(List& list, Field field, const Key& key) {
    const auto found = std::ranges::find(list, key, field);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

}  // namespace lodestep
