// The set of all data tables. It needs no engine objects, so the local server loads one of its own;
// the game's is `DataManager`. Include the header of each table that you use.
#pragma once

#include "content/tables/reading/TableSource.h"

#include <memory>
#include <vector>

namespace lodestep {

class AttrDescContianer;
class BeHitDescContainer;
class BufferDescContainer;
class BulletDescContainer;
class CSpecialKeyContainer;
class CharacterDescContainer;
class ChestDescContainer;
class ChieftainMapDropDescContianer;
class DailyTaskAccumelateDescContainer;
class DailyTaskAwardDescContainer;
class DailyTaskDescContainer;
class DefineManager;
class DescContianer;
class DoorDescContainer;
class EliteMapDropDescContianer;
class EquipDescContainer;
class ErrorCodeDescContainer;
class FilterWordDescContianer;
class GamePlayDescContianer;
class GemComposeDescContainer;
class GemInlayDescContainer;
class GeologyDescContainer;
class GlobalDescContianer;
class GuideDescContianer;
class ItemDescContainer;
class LanguageDescContainer;
class LevelDescContainer;
class MapDropDescContianer;
class MonsterDescContianer;
class NpcDescContainer;
class NpcTalkDescContainer;
class PetDescContainer;
class PropDescContainer;
class RandomDescContainer;
class RelicDrawDescContainer;
class RelicLevelDescContainer;
class RelicShopDescContainer;
class RewardDescContainer;
class SceneObjectDescContainer;
class ShopUpgradeDescContianer;
class SkillDescContainer;
class StarRewardDescContainer;
class TaskDescContainer;
class TerrainDescContainer;

// Before its first load a table is empty. Rows and indexes live as long as the set, also across a
// reload.
class Tables {
public:
    explicit Tables(TableSource source);
    ~Tables();
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    // Later loads read from this source.
    void SetSource(TableSource source);
    // Throws `TableError` at the first file that is missing or malformed.
    void LoadAll();
    // Whether the load under way, or the last one, has read that table.
    bool HasLoaded(const DescContianer& table) const;

    const DefineManager& Defines() const;
    const CSpecialKeyContainer& SpecialKeyContainer() const;

    const GlobalDescContianer& GlobalDescContainer() const;
    const LanguageDescContainer& LanguageContainer() const;
    const lodestep::ErrorCodeDescContainer& ErrorCodeDescContainer() const;
    const FilterWordDescContianer& FilterWordContainer() const;
    const MonsterDescContianer& MonsterContainer() const;
    const GamePlayDescContianer& GamePlayContainer() const;
    TerrainDescContainer& TerrainContainer() const;
    const SkillDescContainer& SkillContainer() const;
    const BulletDescContainer& BulletContainer() const;
    const ItemDescContainer& ItemContainer() const;
    const ChestDescContainer& ChestContainer() const;
    const SceneObjectDescContainer& SceneObjectContainer() const;
    const DoorDescContainer& DoorContainer() const;
    const RewardDescContainer& RewardContainer() const;
    const GeologyDescContainer& GeologyContianer() const;
    const RandomDescContainer& RandomContainer() const;
    const EquipDescContainer& EquipContainer() const;
    const ShopUpgradeDescContianer& ShopUpgradeContianer() const;
    const NpcDescContainer& NpcContainer() const;
    const GuideDescContianer& GuideContianer() const;
    const NpcTalkDescContainer& NpcTalkContainer() const;
    const BufferDescContainer& BufferContainer() const;
    const BeHitDescContainer& BeHitContainer() const;
    const PetDescContainer& PetContainer() const;
    const CharacterDescContainer& CharacterContainer() const;
    const PropDescContainer& PropContainer() const;
    const LevelDescContainer& LevelContainer() const;
    const TaskDescContainer& TaskContainer() const;
    const AttrDescContianer& AttrContianer() const;
    const GemInlayDescContainer& GemInlayContainer() const;
    const DailyTaskDescContainer& DailyTaskContainer() const;
    const MapDropDescContianer& MapDropContianer() const;
    const EliteMapDropDescContianer& EliteMapDropContianer() const;
    const ChieftainMapDropDescContianer& ChieftainMapDropContianer() const;
    const DailyTaskAwardDescContainer& DailyTaskAwardContainer() const;
    const DailyTaskAccumelateDescContainer& DailyTaskAccumelateContainer() const;
    const StarRewardDescContainer& StarRewardContainer() const;
    const RelicDrawDescContainer& RelicDrawContainer() const;
    const RelicShopDescContainer& RelicShopContainer() const;
    const GemComposeDescContainer& GemComposeContainer() const;
    const RelicLevelDescContainer& RelicLevelContainer() const;

protected:
    // The steps of `LoadAll`, in its order.
    void LoadDefines();
    void LoadSpecialKeys();
    void LoadTable(std::size_t index);
    std::size_t TableCount() const { return m_DescContainerList.size(); }
    // For a load to come: until it has read a table, the table counts as not loaded.
    void ForgetLoads() { m_LoadedCount = 0; }

private:
    struct Set;

    void Register(DescContianer& table);

    TableSource m_Source;
    std::unique_ptr<Set> m_Set;
    std::vector<DescContianer*> m_DescContainerList;
    // The tables load in the list's order: so many of them, from its start.
    std::size_t m_LoadedCount = 0;
};

}  // namespace lodestep
