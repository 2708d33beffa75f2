// Reading JSON from files and from the network, which may be damaged or hostile.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace lodestep {

// Deeper than any document of ours or of the services we read. What walks a tree walks it
// recursively, and a text nested many thousands deep would take the whole stack.
constexpr int kDeepestJson = 64;

// The document, or nothing when the text is no JSON or is nested deeper than kDeepestJson: the
// deep part is never built. `failure`, when given, is then told which.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* failure = nullptr);

}  // namespace lodestep
