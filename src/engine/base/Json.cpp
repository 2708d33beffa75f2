#include "engine/base/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace lodestep {

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* failure) {
    bool isTooDeep = false;
    // The parser itself keeps its place without recursion; a value refused here is skipped
    // unbuilt, and so is everything inside it.
    const auto boundDepth = [&isTooDeep](int depth, nlohmann::json::parse_event_t,
                                         nlohmann::json&) {
        isTooDeep = isTooDeep || depth >= kDeepestJson;
        return !isTooDeep;
    };
    std::string why;
    std::optional<nlohmann::json> document;
    try {
        document = nlohmann::json::parse(text, boundDepth);
    } catch (const nlohmann::json::parse_error& error) {
        why = error.what();
    }
    if (isTooDeep) {
        why = fmt::format("it is nested deeper than {} levels", kDeepestJson);
        document.reset();
    }
    if (failure && !document) {
        *failure = why;
    }
    return document;
}

}  // namespace lodestep
