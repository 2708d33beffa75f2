/*
 * Owns every data table in one heap object, Set, and loads them from a TableSource. The
 * constructor lists the tuple's tables in order as base pointers, and loading walks that list by
 * index after the defines and the special keys. A count of the tables read so far, taken from the
 * start of the list, answers HasLoaded. The accessors pick a table out of the tuple by its type,
 * so they do not depend on the order.
 */
#include "content/tables/Tables.h"

#include "content/tables/battle/BeHitDesc.h"
#include "content/tables/battle/BufferDesc.h"
#include "content/tables/battle/BulletDesc.h"
#include "content/tables/battle/CharacterDesc.h"
#include "content/tables/battle/MonsterDesc.h"
#include "content/tables/battle/PetDesc.h"
#include "content/tables/battle/SkillDesc.h"
#include "content/tables/goods/EquipDesc.h"
#include "content/tables/goods/GemDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/PropDesc.h"
#include "content/tables/goods/RelicDesc.h"
#include "content/tables/goods/RewardDesc.h"
#include "content/tables/goods/ShopUpgradeDesc.h"
#include "content/tables/progress/DailyTaskDesc.h"
#include "content/tables/progress/GuideDesc.h"
#include "content/tables/progress/LevelDesc.h"
#include "content/tables/progress/MapDropDesc.h"
#include "content/tables/progress/StarRewardDesc.h"
#include "content/tables/progress/TaskDesc.h"
#include "content/tables/room/ChestDesc.h"
#include "content/tables/room/DoorDesc.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/tables/room/GeologyDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "content/tables/room/RandomDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "content/tables/settings/DefineManager.h"
#include "content/tables/settings/GlobalDesc.h"
#include "content/tables/settings/SpecialKeyContainer.h"
#include "content/tables/text/AttrDesc.h"
#include "content/tables/text/ErrorCodeDesc.h"
#include "content/tables/text/FilterWordDesc.h"
#include "content/tables/text/LanguageDesc.h"
#include "content/terrain/TerrainDescContainer.h"

#include <algorithm>
#include <tuple>

namespace lodestep {

// Defined here so that users of Tables.h need not include the header of every table. The accessors
// use std::get with a type, which compiles only while each type occurs exactly once in the tuple.
// A new table needs an entry here, a forward declaration and an accessor; registration and loading
// follow from the entry.
struct Tables::Set {
    // These two are not in the tuple, so they are not registered: each has its own load step, and
    // TableCount() leaves them out.
    DefineManager defines;
    CSpecialKeyContainer specialKeys;
    // In load order.
    std::tuple<GlobalDescContianer, LanguageDescContainer, lodestep::ErrorCodeDescContainer,
               FilterWordDescContianer, MonsterDescContianer, GamePlayDescContianer,
               TerrainDescContainer, SkillDescContainer, BulletDescContainer, ItemDescContainer,
               ChestDescContainer, SceneObjectDescContainer, DoorDescContainer, RewardDescContainer,
               GeologyDescContainer, RandomDescContainer, EquipDescContainer,
               ShopUpgradeDescContianer, NpcDescContainer, GuideDescContianer, NpcTalkDescContainer,
               BufferDescContainer, BeHitDescContainer, PetDescContainer, CharacterDescContainer,
               PropDescContainer, LevelDescContainer, TaskDescContainer, AttrDescContianer,
               GemInlayDescContainer, DailyTaskDescContainer, MapDropDescContianer,
               EliteMapDropDescContianer, ChieftainMapDropDescContianer,
               DailyTaskAwardDescContainer, DailyTaskAccumelateDescContainer,
               StarRewardDescContainer, RelicDrawDescContainer, RelicShopDescContainer,
               GemComposeDescContainer, RelicLevelDescContainer>
        tables;
};

// The source and the set are ready before the body runs, because members are initialised in the
// order of their declaration.
Tables::Tables(TableSource source) : m_Source(std::move(source)), m_Set(std::make_unique<Set>()) {
    // The fold over the comma operator runs from left to right, so the list gets the order of the
    // tuple. The stored addresses stay good because the set is never replaced and Tables cannot be
    // copied.
    std::apply([this](auto&... table) { (Register(table), ...); }, m_Set->tables);
    // Hands the terrain table the source and the game play table. Both tables are still empty
    // here, as nothing has been loaded yet.
    TerrainContainer().Connect(m_Source, GamePlayContainer());
}

// Must stand where Set is a complete type, since the unique_ptr deletes it here. Defaulted in the
// header, it would not compile for users that see only the forward declaration.
Tables::~Tables() = default;

void Tables::Register(DescContianer& table) {
    m_DescContainerList.push_back(&table);
}

// Reads nothing by itself: the present rows and the count of loaded tables stay as they are until
// the next load.
void Tables::SetSource(TableSource source) {
    m_Source = std::move(source);
}

// DataManager::LoadInSteps takes the same steps with frames between them, so a new step belongs in
// both. When a table throws, the ones before it keep their new rows and count as loaded, while it
// and those after it do not.
void Tables::LoadAll() {
    LoadDefines();
    LoadSpecialKeys();
    for (std::size_t index = 0; index < TableCount(); ++index) {
        LoadTable(index);
    }
}

// Searches only the first m_LoadedCount entries. With a count of 6, the tables from
// GlobalDescContianer to GamePlayDescContianer are found, but TerrainDescContainer, at index 6, is
// not. A container that belongs to another set has a different address and gives false.
bool Tables::HasLoaded(const DescContianer& table) const {
    const auto end = m_DescContainerList.begin() + static_cast<std::ptrdiff_t>(m_LoadedCount);
    return std::find(m_DescContainerList.begin(), end, &table) != end;
}

void Tables::LoadDefines() {
    // Comes before the parsing, so that even a load that fails at the defines leaves no table
    // marked as loaded.
    ForgetLoads();
    if (!m_Set->defines.ParseDefineConfig(m_Source)) {
        throw TableError("Client defineDesc parse error! Cannot enter game!");
    }
}

void Tables::LoadSpecialKeys() {
    m_Set->specialKeys.Load(m_Source);
}

// The index is not checked and must be below TableCount(). Tables must be loaded from 0 upwards,
// because the count stands for an unbroken run from the start of the list.
void Tables::LoadTable(std::size_t index) {
    m_DescContainerList[index]->Load(m_Source);
    // Reached only if Load did not throw. Loading index 4 raises the count to 5; loading index 2
    // again after that leaves it at 5.
    m_LoadedCount = std::max(m_LoadedCount, index + 1);
}

const DefineManager& Tables::Defines() const {
    return m_Set->defines;
}

// Not a registered table, so HasLoaded cannot tell whether the keys have been read.
const CSpecialKeyContainer& Tables::SpecialKeyContainer() const {
    return m_Set->specialKeys;
}

// Like the accessors below, gives a reference into the set that is valid from construction on,
// also before the first load. The type is resolved at compile time, so moving a table within the
// tuple changes when it loads but not what is returned here.
const GlobalDescContianer& Tables::GlobalDescContainer() const {
    return std::get<GlobalDescContianer>(m_Set->tables);
}

const LanguageDescContainer& Tables::LanguageContainer() const {
    return std::get<LanguageDescContainer>(m_Set->tables);
}

const ErrorCodeDescContainer& Tables::ErrorCodeDescContainer() const {
    // The class name needs its namespace here, because inside a member function the plain name
    // means this accessor.
    return std::get<lodestep::ErrorCodeDescContainer>(m_Set->tables);
}

const FilterWordDescContianer& Tables::FilterWordContainer() const {
    return std::get<FilterWordDescContianer>(m_Set->tables);
}

const MonsterDescContianer& Tables::MonsterContainer() const {
    return std::get<MonsterDescContianer>(m_Set->tables);
}

// Also called by the constructor, before any rows exist.
const GamePlayDescContianer& Tables::GamePlayContainer() const {
    return std::get<GamePlayDescContianer>(m_Set->tables);
}

// Unlike the other accessors it gives out a table that can be changed, which DataManager::Reset
// needs for ClearCache. A const method can do so because a unique_ptr does not pass its own
// constness on to the object it points to.
TerrainDescContainer& Tables::TerrainContainer() const {
    return std::get<TerrainDescContainer>(m_Set->tables);
}

const SkillDescContainer& Tables::SkillContainer() const {
    return std::get<SkillDescContainer>(m_Set->tables);
}

const BulletDescContainer& Tables::BulletContainer() const {
    return std::get<BulletDescContainer>(m_Set->tables);
}

const ItemDescContainer& Tables::ItemContainer() const {
    return std::get<ItemDescContainer>(m_Set->tables);
}

const ChestDescContainer& Tables::ChestContainer() const {
    return std::get<ChestDescContainer>(m_Set->tables);
}

const SceneObjectDescContainer& Tables::SceneObjectContainer() const {
    return std::get<SceneObjectDescContainer>(m_Set->tables);
}

const DoorDescContainer& Tables::DoorContainer() const {
    return std::get<DoorDescContainer>(m_Set->tables);
}

const RewardDescContainer& Tables::RewardContainer() const {
    return std::get<RewardDescContainer>(m_Set->tables);
}

const GeologyDescContainer& Tables::GeologyContianer() const {
    return std::get<GeologyDescContainer>(m_Set->tables);
}

const RandomDescContainer& Tables::RandomContainer() const {
    return std::get<RandomDescContainer>(m_Set->tables);
}

const EquipDescContainer& Tables::EquipContainer() const {
    return std::get<EquipDescContainer>(m_Set->tables);
}

const ShopUpgradeDescContianer& Tables::ShopUpgradeContianer() const {
    return std::get<ShopUpgradeDescContianer>(m_Set->tables);
}

const NpcDescContainer& Tables::NpcContainer() const {
    return std::get<NpcDescContainer>(m_Set->tables);
}

const GuideDescContianer& Tables::GuideContianer() const {
    return std::get<GuideDescContianer>(m_Set->tables);
}

const NpcTalkDescContainer& Tables::NpcTalkContainer() const {
    return std::get<NpcTalkDescContainer>(m_Set->tables);
}

const BufferDescContainer& Tables::BufferContainer() const {
    return std::get<BufferDescContainer>(m_Set->tables);
}

const BeHitDescContainer& Tables::BeHitContainer() const {
    return std::get<BeHitDescContainer>(m_Set->tables);
}

const PetDescContainer& Tables::PetContainer() const {
    return std::get<PetDescContainer>(m_Set->tables);
}

const CharacterDescContainer& Tables::CharacterContainer() const {
    return std::get<CharacterDescContainer>(m_Set->tables);
}

const PropDescContainer& Tables::PropContainer() const {
    return std::get<PropDescContainer>(m_Set->tables);
}

const LevelDescContainer& Tables::LevelContainer() const {
    return std::get<LevelDescContainer>(m_Set->tables);
}

const TaskDescContainer& Tables::TaskContainer() const {
    return std::get<TaskDescContainer>(m_Set->tables);
}

const AttrDescContianer& Tables::AttrContianer() const {
    return std::get<AttrDescContianer>(m_Set->tables);
}

const GemInlayDescContainer& Tables::GemInlayContainer() const {
    return std::get<GemInlayDescContainer>(m_Set->tables);
}

const DailyTaskDescContainer& Tables::DailyTaskContainer() const {
    return std::get<DailyTaskDescContainer>(m_Set->tables);
}

// The plain, elite and chieftain drops need three distinct classes. Were two of them aliases of
// one type, std::get could not tell them apart and would not compile.
const MapDropDescContianer& Tables::MapDropContianer() const {
    return std::get<MapDropDescContianer>(m_Set->tables);
}

const EliteMapDropDescContianer& Tables::EliteMapDropContianer() const {
    return std::get<EliteMapDropDescContianer>(m_Set->tables);
}

const ChieftainMapDropDescContianer& Tables::ChieftainMapDropContianer() const {
    return std::get<ChieftainMapDropDescContianer>(m_Set->tables);
}

const DailyTaskAwardDescContainer& Tables::DailyTaskAwardContainer() const {
    return std::get<DailyTaskAwardDescContainer>(m_Set->tables);
}

const DailyTaskAccumelateDescContainer& Tables::DailyTaskAccumelateContainer() const {
    return std::get<DailyTaskAccumelateDescContainer>(m_Set->tables);
}

const StarRewardDescContainer& Tables::StarRewardContainer() const {
    return std::get<StarRewardDescContainer>(m_Set->tables);
}

const RelicDrawDescContainer& Tables::RelicDrawContainer() const {
    return std::get<RelicDrawDescContainer>(m_Set->tables);
}

const RelicShopDescContainer& Tables::RelicShopContainer() const {
    return std::get<RelicShopDescContainer>(m_Set->tables);
}

const GemComposeDescContainer& Tables::GemComposeContainer() const {
    return std::get<GemComposeDescContainer>(m_Set->tables);
}

// The last table in load order, at index 40: once it has been read, the count of loaded tables
// equals TableCount().
const RelicLevelDescContainer& Tables::RelicLevelContainer() const {
    return std::get<RelicLevelDescContainer>(m_Set->tables);
}

}  // namespace lodestep
