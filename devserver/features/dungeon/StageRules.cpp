/*
 * Reads the stages file into a map of plans and finds the plan of a stage in it. Load fetches the
 * text and Parse turns each usable line into a plan, leaving out the others with a warning.
 * Storing and looking up both build their key with KeyOf, which has to stay the same for the two.
 * A stage without a line gets the default plan, so a lost or broken file still leaves runs to
 * play.
 */
#include "devserver/features/dungeon/StageRules.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/ReadFailure.h"

namespace lodestep::devserver {
namespace {

// The table that lists each kind of stage, as the stages file names it.
struct StageTable {
    std::string_view m_Name;
    eSceneType m_Kind;
};
// The first entry also serves TableOf as the name for a kind that is not listed.
constexpr StageTable kTables[] = {{"MapDropConfig", eSceneType::Common},
                                  {"EliteMapDropConfig", eSceneType::Elite},
                                  {"ChieftainMapDropConfig", eSceneType::Chieftain}};

// The name has to match exactly, blanks and case included.
std::optional<eSceneType> KindOf(std::string_view table) {
    const auto found = std::ranges::find(kTables, table, &StageTable::m_Name);
    return found == std::end(kTables) ? std::nullopt : std::optional(found->m_Kind);
}

std::string_view TableOf(eSceneType kind) {
    const auto found = std::ranges::find(kTables, kind, &StageTable::m_Kind);
    return found == std::end(kTables) ? kTables[0].m_Name : found->m_Name;
}

std::optional<eRoomType> SideRoomOf(std::string_view name) {
    const std::pair<std::string_view, eRoomType> kNames[] = {{"shop", eRoomType::ShopRoom},
                                                             {"altar", eRoomType::AltarRoom},
                                                             {"relic", eRoomType::RelicRoom},
                                                             {"hidden", eRoomType::HideRoom}};
    for (const auto& [word, type] : kNames) {
        if (name == word) {
            return type;
        }
    }
    return std::nullopt;
}

// Numbers joined by "|"; nothing when one is not a number.
std::optional<std::vector<int>> Numbers(std::string_view text) {
    // Empty pieces are skipped, so "" gives an empty list and "3||5" gives 3 and 5, while "3|x"
    // gives nothing. The caller can thus tell an empty list from a bad one.
    std::vector<int> numbers;
    for (const std::string_view part : Split(text, '|')) {
        if (Trim(part).empty()) {
            continue;
        }
        const std::optional<int> number = ParseInt(Trim(part));
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// Elite and chieftain stages are one list each, whatever their chapter.
std::tuple<eSceneType, int, int> KeyOf(eSceneType kind, int chapter, int index) {
    // Elite stage 2 has the key (Elite, 0, 2) under any chapter; a main stage keeps its chapter in
    // the key.
    return {kind, kind == eSceneType::Common ? chapter : 0, index};
}

std::optional<StagePlan> ReadLine(const pugi::xml_node& line, std::string& problem) {
    StagePlan plan;
    // The -1 makes a line without "fights" fail the check below instead of passing as a stage with
    // no fights.
    plan.m_FightRooms = line.attribute("fights").as_int(-1);
    const auto lists = Numbers(line.attribute("list").value());
    const auto musts = Numbers(line.attribute("must").value());
    const auto boss = Numbers(line.attribute("boss").value());
    // The lists are tested before their sizes are read. Must rooms count among the fights, so
    // three of them with fights="2" refuse the line.
    if (plan.m_FightRooms < 0 || !lists || !musts || !boss || boss->size() > 1 ||
        std::ssize(*musts) > plan.m_FightRooms) {
        problem = "fights, list, must or boss";
        return std::nullopt;
    }
    plan.m_FightLists = *lists;
    plan.m_MustRooms = *musts;
    plan.m_BossRoom = boss->empty() ? 0 : boss->front();
    // One unknown word refuses the whole line, and a word given twice adds two rooms.
    for (const std::string_view word : Split(line.attribute("extra").value(), '|')) {
        if (Trim(word).empty()) {
            continue;
        }
        const auto room = SideRoomOf(Trim(word));
        if (!room) {
            problem = fmt::format("extra room \"{}\"", word);
            return std::nullopt;
        }
        plan.m_SideRooms.push_back(*room);
    }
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
        // Stands for the one case in which ReadLine is not called: an unknown table. ReadLine puts
        // its own reason here when it fails.
        std::string problem = "table";
        const auto plan = kind ? ReadLine(line, problem) : std::nullopt;
        // A line without an index reads as 0 and is left out here.
        if (!plan || index < 1) {
            Log::Warning("{}: left out the stage {}-{}, for its {}", file, chapter, index,
                         index < 1 ? "index" : problem);
            continue;
        }
        // A later line with the same key replaces the earlier one, as do two elite lines that
        // differ in nothing but their chapter.
        plans.m_Plans[KeyOf(*kind, chapter, index)] = *plan;
    }
    return plans;
}

StagePlans StagePlans::Load(const std::filesystem::path& file) {
    if (file.empty()) {
        return {};
    }
    StagePlans plans;
    std::error_code error;
    if (const std::optional<std::string> text = ReadFile(file, &error)) {
        plans = Parse(*text, file.filename().string());
    } else if (error == std::errc::no_such_file_or_directory) {
        Log::Warning("There is no stages file {}: every stage is a short run", file.string());
    } else {
        Log::Warning("The stages file {} {}: every stage is a short run", file.string(),
                     DescribeReadFailure(file, error));
    }
    // Set after Parse, whose result replaces the whole object and has no file name. The name is
    // kept for a file that could not be read as well.
    plans.m_File = file.string();
    return plans;
}

// The reference leads into this object, to the map or to m_Default (two fight rooms, no side
// rooms, no boss), so it must not outlive the plans.
const StagePlan& StagePlans::Of(eSceneType kind, int chapter, int index) const {
    const auto found = m_Plans.find(KeyOf(kind, chapter, index));
    if (found == m_Plans.end()) {
        Log::Info("Stage {}-{} has no plan of its own", chapter, index);
        return m_Default;
    }
    return found->second;
}

std::string StagePlans::Describe(eSceneType kind, int chapter, int index) const {
    // Asks the map itself, since Of would hide a lacking line behind the default plan.
    return fmt::format(
        R"(table="{}" chapter="{}" index="{}"{})", TableOf(kind), chapter, index,
        m_Plans.contains(KeyOf(kind, chapter, index)) ? "" : " (no line: a short run)");
}

}  // namespace lodestep::devserver
