// The choices of the room editor: tools, paint and delete kinds, panels, and its template folders.
#pragma once

#include <cstddef>
#include <iterator>

namespace lodestep::editor {

enum class PaintType {
    floor = 0,
    mapTexture = 1,
    decorate = 2,
    geology = 3,
    monster = 4,
    item = 5,
    chest = 6,
    sceneObject = 7,
    setWall = 8,
    setFloor = 9,
    setTopTexture = 10,
    setWallTexture = 11,
    randomInfo = 12,
    npc = 13,
};

// `delete` is a keyword, so that member carries a trailing underscore.
enum class ToolType { mouse = 0, paint = 1, delete_ = 2, fill = 3, gamePlay = 4, door = 5 };

enum class DeleteType {
    floor = 0,
    mapTexture = 1,
    decorate = 2,
    geology = 3,
    monster = 4,
    item = 5,
    chest = 6,
    sceneObject = 7,
    randomInfo = 8,
    npc = 9,
};

// What the delete tool's list calls each kind, for the message line.
inline const char* DeleteKindName(DeleteType type) {
    static constexpr const char* kNames[] = {"地板", "墙饰", "装饰",   "地质",   "怪物",
                                             "道具", "宝箱", "场景物", "随机点", "NPC"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "";
}

enum class MouseType { see = 0, rotate = 1, reverse = 2 };

enum class MapInfoToolType { None = 0, See = 1, SavePos = 2, SaveTaskPos = 3, SaveChoosePos = 4 };

enum class TrapType { none = 0, gear = 1, arrow = 2, sacrifice = 3 };

// 0, which has no member, is no panel.
enum class PanelType {
    monster = 1,
    mapTexture = 2,
    item = 3,
    chest = 4,
    sceneObject = 5,
    trap = 6,
    save = 7,
};

enum class TaskType { Break = 0, Ignite = 1, Kill = 2, sacrifice = 3, Trigger = 4, Choose = 5 };

// The resource folders of the palettes, for the editor's scripts.
namespace RPGMaker_Path {
inline constexpr const char* Background = "Prefabs/Background";
inline constexpr const char* MapTexture = "Prefabs/MapTexture";
inline constexpr const char* Decorate = "Prefabs/Decorate";
inline constexpr const char* BreakItemTop = "Prefabs/BreakItemTop";
inline constexpr const char* PublicWorld = "/Public";
inline constexpr const char* World1 = "/World1";
inline constexpr const char* World2 = "/World2";
inline constexpr const char* World3 = "/World3";
inline constexpr const char* Road = "/Road";
inline constexpr const char* Home = "/Home";
inline constexpr const char* RandomRoad = "/RandomRoad";
inline constexpr const char* Hole = "/Hole";
inline constexpr const char* BackGround = "/BackGround";
inline constexpr const char* Jiao = "/Jiao";
inline constexpr const char* Wall = "/Wall";
inline constexpr const char* Track = "/Track";
inline constexpr const char* Prefab = "/Prefab";
}  // namespace RPGMaker_Path

}  // namespace lodestep::editor
