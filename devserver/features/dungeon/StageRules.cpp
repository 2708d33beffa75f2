#include "devserver/features/dungeon/StageRules.h"

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"

namespace lodestep::devserver {
namespace {

std::optional<eSceneType> KindOf(std::string_view table) {
    if (table == "MapDropConfig") {
        return eSceneType::Common;
    }
    if (table == "EliteMapDropConfig") {
        return eSceneType::Elite;
    }
    if (table == "ChieftainMapDropConfig") {
        return eSceneType::Chieftain;
    }
    return std::nullopt;
}

std::optional<eRoomType> RoomOf(std::string_view name) {
    const std::pair<std::string_view, eRoomType> kNames[] = {
        {"shop", eRoomType::ShopRoom},   {"altar", eRoomType::AltarRoom},
        {"relic", eRoomType::RelicRoom}, {"hidden", eRoomType::HideRoom},
        {"next", eRoomType::NextRoom},   {"boss", eRoomType::BossRoom}};
    for (const auto& [word, type] : kNames) {
        if (name == word) {
            return type;
        }
    }
    return std::nullopt;
}

// Elite and chieftain stages are one list each, whatever their chapter.
std::tuple<eSceneType, int, int> KeyOf(eSceneType kind, int chapter, int index) {
    return {kind, kind == eSceneType::Common ? chapter : 0, index};
}

std::optional<StagePlan> ReadLine(const pugi::xml_node& line, std::string& problem) {
    StagePlan plan;
    plan.m_FightRooms = line.attribute("fights").as_int(-1);
    if (plan.m_FightRooms < 0) {
        problem = "no fights";
        return std::nullopt;
    }
    const std::string_view list = Trim(line.attribute("list").value());
    if (!list.empty()) {
        plan.m_FightList = ParseInt(list);
        if (!plan.m_FightList) {
            problem = fmt::format("list \"{}\"", list);
            return std::nullopt;
        }
    }
    std::string extra = line.attribute("extra").value();
    std::replace(extra.begin(), extra.end(), '|', ' ');
    for (const std::string_view word : SplitWords(extra)) {
        const auto room = RoomOf(word);
        if (!room || *room == eRoomType::NextRoom || *room == eRoomType::BossRoom) {
            problem = fmt::format("extra room \"{}\"", word);
            return std::nullopt;
        }
        plan.m_SideRooms.push_back(*room);
    }
    const std::string_view last = Trim(line.attribute("last").value());
    const auto lastRoom = RoomOf(last.empty() ? "next" : last);
    if (lastRoom != eRoomType::NextRoom && lastRoom != eRoomType::BossRoom) {
        problem = fmt::format("last room \"{}\"", last);
        return std::nullopt;
    }
    plan.m_LastRoom = *lastRoom;
    return plan;
}

}  // namespace

StagePlans StagePlans::Parse(std::string_view text, std::string_view file) {
    StagePlans plans;
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) {
        Log::Warning("{} is no XML: no stage has a plan", file);
        return plans;
    }
    for (const pugi::xml_node& line : document.child("Stages").children("Stage")) {
        const auto kind = KindOf(line.attribute("table").value());
        const int chapter = line.attribute("chapter").as_int();
        const int index = line.attribute("index").as_int();
        std::string problem = "table";
        const auto plan = kind ? ReadLine(line, problem) : std::nullopt;
        if (!plan || index < 1) {
            Log::Warning("{}: left out the stage {}-{}, for its {}", file, chapter, index,
                         index < 1 ? "index" : problem);
            continue;
        }
        plans.m_Plans[KeyOf(*kind, chapter, index)] = *plan;
    }
    return plans;
}

StagePlans StagePlans::Load(const std::filesystem::path& file) {
    if (file.empty()) {
        return {};
    }
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        Log::Warning("There is no stages file {}: every stage is a short run", file.string());
        return {};
    }
    return Parse(*text, file.filename().string());
}

const StagePlan& StagePlans::Of(eSceneType kind, int chapter, int index) const {
    const auto found = m_Plans.find(KeyOf(kind, chapter, index));
    if (found == m_Plans.end()) {
        Log::Info("Stage {}-{} has no plan of its own", chapter, index);
        return m_Default;
    }
    return found->second;
}

}  // namespace lodestep::devserver
