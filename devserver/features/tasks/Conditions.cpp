/*
 * Decides whether a deed satisfies the condition text of a task. Main and branch conditions are
 * parsed into a name and numbers, which are compared with the deed's kind and stage; daily
 * conditions are looked up whole in a fixed word list. Neither path keeps any state, and a name
 * that is not handled yields false.
 */
#include "devserver/features/tasks/Conditions.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Strings.h"

namespace lodestep::devserver {
namespace {

using enum Deed::Kind;

// The words must equal the table's text exactly, apart from outer blanks: "KillMonster(3)" would
// match none of them. A new kind of daily task needs its pair here to make progress.
constexpr std::array kDailyNames{
    std::pair{"ClearStage", ClearStage},
    std::pair{"ClearEliteStage", ClearEliteStage},
    std::pair{"ClearChieftainStage", ClearChieftainStage},
    std::pair{"KillMonster", KillMonster},
    std::pair{"DrawRelic", DrawRelic},
    std::pair{"UpgradeRelic", UpgradeRelic},
    std::pair{"UpgradeEquipment", UpgradeEquipment},
    std::pair{"ComposeGem", ComposeGem},
    std::pair{"GiveGift", GiveGift},
    std::pair{"SpeakInWorld", SpeakInWorld},
};

// The name is a view into the parsed text, so a Call must not outlive that text.
struct Call {
    std::string_view m_Name;
    std::vector<int> m_Arguments;
};

// "Name(1,2)" or "Name"; an argument that is not a number reads as 0.
Call Parse(std::string_view condition) {
    const size_t open = condition.find('(');
    // Without a bracket `open` is npos, and the substring is then the whole text.
    Call call{Trim(condition.substr(0, open)), {}};
    if (open == std::string_view::npos) {
        return call;
    }
    std::string_view inside = condition.substr(open + 1);
    // "MoveToFB(2,3)" leaves "2,3" here, which splits into 2 and 3. If the closing bracket is
    // missing, the rest of the text is taken.
    inside = inside.substr(0, inside.find(')'));
    for (const std::string_view argument : Split(inside, ',')) {
        call.m_Arguments.push_back(ParseInt(Trim(argument)).value_or(0));
    }
    return call;
}

// A missing argument reads as 0, so "MoveToFB(2)" asks for chapter 2, index 0.
int Argument(const Call& call, size_t index) {
    return index < call.m_Arguments.size() ? call.m_Arguments[index] : 0;
}

}  // namespace

bool IsMetBy(std::string_view condition, const Deed& deed) {
    const Call call = Parse(condition);
    if (call.m_Name == "DrawRelic") {
        return deed.m_Kind == DrawRelic;
    }
    if (call.m_Name == "MoveToFB") {
        return deed.m_Kind == ClearStage && deed.m_Chapter == Argument(call, 0) &&
               deed.m_StageIndex == Argument(call, 1);
    }
    // Elite and chieftain stages are told apart by their index alone; the deed's chapter is not
    // compared.
    if (call.m_Name == "MoveToEliteFB") {
        return deed.m_Kind == ClearEliteStage && deed.m_StageIndex == Argument(call, 0);
    }
    if (call.m_Name == "MoveToChieftainFB") {
        return deed.m_Kind == ClearChieftainStage && deed.m_StageIndex == Argument(call, 0);
    }
    return false;
}

bool CountsFor(std::string_view condition, const Deed& deed) {
    const std::string_view name = Trim(condition);
    for (const auto& [word, kind] : kDailyNames) {
        if (name == word) {
            return deed.m_Kind == kind;
        }
    }
    return false;
}

}  // namespace lodestep::devserver
