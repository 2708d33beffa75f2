// Reads one of a few words as a value, for the ParseField of an enum that several classes use.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/base/Strings.h"

namespace lodestep {

// The choices are in lower case, and the word may be in any.
template <typename T>
bool ParseChoice(std::string_view word, T& value,
                 std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::string lowered = ToLower(word);
    for (const auto& [name, choice] : choices) {
        if (name == lowered) {
            value = choice;
            return true;
        }
    }
    return false;
}

}  // namespace lodestep
