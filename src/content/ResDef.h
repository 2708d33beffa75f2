// The names of the resource folders and of the configuration tables.
#pragma once

namespace lodestep {

// Supplies the literal strings from which load paths are built. A folder constant serves as the
// path and an asset's name as the name, and ResourcesManager::GetAssetName joins the two with a
// slash. The values are lookup keys, so a value must match its packaged folder or asset, while the
// constant's own name matters only to the code. They are plain character pointers: compare them as
// std::string_view, since == between two of them compares addresses and not text.
struct RES_DEF {
    // The same folder as RESPATH_UI_View, so a change to one has to be made to the other.
    static constexpr const char* LUAPATH = "UI/View";
    // LoadLuaScripts appends its path straight to this, without adding a slash: "/Battle" and
    // "Main.lua" give the load path "Lua/Battle/Main.lua".
    static constexpr const char* LUA_SCRIPTS = "Lua";
    static constexpr const char* RESPATH_AUDIO = "Audio";
    // Ends in a slash, unlike the other folders, so a name can be appended directly. GetAssetName
    // would add a second slash.
    static constexpr const char* RESPATH_BREATITEM = "Prefabs/BreakItemTop/";
    static constexpr const char* RESPATH_BUFFER = "Prefabs/Buffer";
    static constexpr const char* RESPATH_CHEST = "Prefabs/Chest";
    // LoadConfigXML looks here, so XML_ITEM_CONFIG is loaded from "Config/ItemConfig".
    static constexpr const char* RESPATH_CONFIG_DATA = "Config";
    static constexpr const char* RESPATH_EFFECT = "Prefabs/Effect";
    static constexpr const char* RESPATH_GEOLOGY = "Prefabs/Geology";
    static constexpr const char* RESPATH_ITEM = "Prefabs/Item";
    static constexpr const char* RESPATH_MATERIAL = "Material";
    static constexpr const char* RESPATH_NPC = "Prefabs/Npc";
    static constexpr const char* RESPATH_PET = "Prefabs/Pet";
    static constexpr const char* RESPATH_PLATER = "Prefabs/Player";
    static constexpr const char* RESPATH_PREFABS = "Prefabs";
    // LoadSpriteFromPrefab expects templates here whose SpriteRenderer carries the picture, not
    // bare pictures.
    static constexpr const char* RESPATH_SPRITE = "Sprite";
    static constexpr const char* RESPATH_SUMMONED = "Prefabs/Summoned";
    // A sub-folder is one atlas: the sprite "Close" of an atlas "Common" has the load path
    // "UI/Atlas/Common/Close".
    static constexpr const char* RESPATH_UI_ATLAS = "UI/Atlas";
    static constexpr const char* RESPATH_UI_PREFABS = "UI/Prefabs";
    static constexpr const char* RESPATH_UI_TEXTURE = "UI/Texture";
    static constexpr const char* RESPATH_UI_View = "UI/View";

    // The list of bundled assets, and the type under which it lists text.
    static constexpr const char* ASSET_DATA = "LoadAssetConfig";
    static constexpr const char* TEXT_TYPE = "TextAsset";

    // The table names carry neither folder nor extension, because their readers add them: from
    // this one LoadXML makes "../../ServerConfig/AttrConfig.xml".
    static constexpr const char* XML_ATTR_CONFIG = "AttrConfig";
    static constexpr const char* XML_BE_HIT_CONFIG = "BeHitConfig";
    static constexpr const char* XML_BUFFER_CONFIG = "BufferConfig";
    static constexpr const char* XML_BULLET_CONFIG = "BulletConfig";
    static constexpr const char* XML_CHARACTER_CONFIG = "CharacterConfig";
    static constexpr const char* XML_CHEST_CONFIG = "ChestConfig";
    static constexpr const char* XML_CHIEFTAIN_MAP_DROP_CONFIG = "ChieftainMapDropConfig";
    // GetClientConfig loads this name without a folder, so it is not looked up under
    // RESPATH_CONFIG_DATA. It has to be read before the other tables, as it settles whether they
    // are deciphered.
    static constexpr const char* XML_CLIENT_CONFIG = "ClientConfig";
    static constexpr const char* XML_CURSE_CONFIG = "CurseConfig";
    static constexpr const char* XML_DAILY_TASK_ACCUMELATE_CONFIG = "DailyTaskAccumelateConfig";
    static constexpr const char* XML_DAILY_TASK_AWARD_CONFIG = "DailyTaskAwardConfig";
    static constexpr const char* XML_DAILY_TASK_CONFIG = "DailyTaskConfig";
    static constexpr const char* XML_DEFINE_CONFIG = "DefineConfig";
    static constexpr const char* XML_DOOR_CONFIG = "DoorConfig";
    static constexpr const char* XML_DROPLIST_CONFIG = "DropListConfig";
    static constexpr const char* XML_DROP_CONFIG = "DropConfig";
    static constexpr const char* XML_ELITE_MAP_DROP_CONFIG = "EliteMapDropConfig";
    static constexpr const char* XML_EQUIP_CONFIG = "EquipConfig";
    static constexpr const char* XML_ERRORCODE_CONFIG = "ErrorCodeConfig";
    // The value does not end in "Config", unlike those of the other tables.
    static constexpr const char* XML_FILTERWORD_CONFIG = "FilterWord";
    static constexpr const char* XML_GAMEPLAY_CONFIG = "GamePlayConfig";
    static constexpr const char* XML_GEM_COMPOSE_CONFIG = "GemComposeConfig";
    static constexpr const char* XML_GEM_INLAY_CONFIG = "GemInlayConfig";
    static constexpr const char* XML_GEOLOGY_CONFIG = "GeologyConfig";
    static constexpr const char* XML_GLOBAL_CONFIG = "GlobalConfig";
    static constexpr const char* XML_GUIDE_CONFIG = "GuideConfig";
    static constexpr const char* XML_ITEM_CONFIG = "ItemConfig";
    static constexpr const char* XML_LANGUAGE_CONFIG = "LanguageConfig";
    static constexpr const char* XML_LEVEL_CONFIG = "LevelConfig";
    // The table is called "MapConfig", which differs from the constant's name; search the content
    // for the value.
    static constexpr const char* XML_MAPINFO_CONFIG = "MapConfig";
    static constexpr const char* XML_MAP_DROP_CONFIG = "MapDropConfig";
    static constexpr const char* XML_MONSTER_CONFIG = "MonsterConfig";
    static constexpr const char* XML_NPC_CONFIG = "NpcConfig";
    static constexpr const char* XML_NPC_TALK_CONFIG = "NpcTalkConfig";
    static constexpr const char* XML_PET_CONFIG = "PetConfig";
    static constexpr const char* XML_POTION_CONFIG = "PotionConfig";
    static constexpr const char* XML_PROP_CONFIG = "PropConfig";
    static constexpr const char* XML_RANDOM_CONFIG = "RandomConfig";
    static constexpr const char* XML_RELIC_CONFIG = "RelicConfig";
    static constexpr const char* XML_RELIC_DRAW_CONFIG = "RelicDrawConfig";
    static constexpr const char* XML_RELIC_LEVEL_CONFIG = "RelicLevelConfig";
    static constexpr const char* XML_RELIC_SHOP_CONFIG = "RelicShopConfig";
    static constexpr const char* XML_REWARD_CONFIG = "RewardConfig";
    static constexpr const char* XML_SCENEOBJECT_CONFIG = "SceneObjectConfig";
    static constexpr const char* XML_SCENE_CONFIG = "SceneConfig";
    static constexpr const char* XML_SHOPUPGRADE_CONFIG = "ShopUpgradeConfig";
    static constexpr const char* XML_SKILL_CONFIG = "SkillConfig";
    static constexpr const char* XML_SPECIAL_KEY_CONFIG = "SpecialKeyConfig";
    static constexpr const char* XML_STAR_REWARD_CONFIG = "StarRewardConfig";
    static constexpr const char* XML_TASK_CONFIG = "TaskConfig";
};

}  // namespace lodestep
