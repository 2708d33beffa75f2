/*
 * Parses reward lists and keeps the good entries when others are bad.
 */
#include "content/tables/reading/PropCounts.h"

#include "core/Debuger.h"
#include "engine/base/Strings.h"

namespace lodestep {

// For "5=2|5=9|x" the result is 5 with count 2: the second entry repeats the id and the third has
// no count, so each gets a warning.
PropCounts ParsePropCounts(std::string_view text, std::string_view where) {
    PropCounts counts;
    for (const std::string_view entry : Split(text, '|')) {
        const auto parts = Split(entry, '=');
        const std::optional<int> id = ParseInt(parts[0]);
        // An entry without "=" has no second part to index.
        const std::optional<int> count = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
        if (!id || !count) {
            Debuger::LogWarning("{}: \"{}\" is not id=count", where, entry);
        } else if (!counts.Add(*id, *count)) {
            Debuger::LogWarning("{}: id {} is repeated", where, *id);
        }
    }
    return counts;
}

}  // namespace lodestep
