// Makes view objects from table rows: out of the pool or from their templates, placed, bound and in
// their first state. Registering them in `BattleData` is left to the caller.
#pragma once

#include <functional>

#include "engine/base/Handle.h"
#include "presentation/AddSceneObjectEvent.h"

namespace lodestep {

class BulletObj;
class Chest;
class Door;
class GeologyObj;
class Item;
class Monster;
class Node;
class Npc;
class PetObj;
class Player;
class SceneObj;
struct DoorDesc;
struct ItemDesc;

// A missing row or template is logged and gives null.
namespace ViewFactory {

// The player's node goes to `position`. The own player also gets the input control and becomes
// `BattleData::m_PlayerSelf`; then `beforeBind` runs, before the bind step sends its name label and
// HP bar, so that a scene can first bring the screen that hears them. In a dungeon, set the current
// room first.
Player* MakePlayer(const AddSceneObjectEvent& record, Vector2 position,
                   const std::function<void(Player&)>& beforeBind = {});
Npc* MakeNpc(const AddSceneObjectEvent& record);
PetObj* MakePet(const AddSceneObjectEvent& record);
BulletObj* MakeBullet(const AddSceneObjectEvent& record, float angle);

// These become children of the current room, if there is one.
Monster* MakeMonster(const AddSceneObjectEvent& record);
Item* MakeItem(const AddSceneObjectEvent& record);
Chest* MakeChest(const AddSceneObjectEvent& record);
GeologyObj* MakeGeology(const AddSceneObjectEvent& record);
SceneObj* AddSceneObj(const AddSceneObjectEvent& record);

// Read the template that MakeNpc or AddSceneObj would make the view of that row from, and so its
// pictures, and make nothing yet. Without a row, nothing is read.
void ReadNpcTemplate(int templateID);
void ReadSceneObjTemplate(int templateID);

// Warns of each monster row whose template is not there, naming it: placed, such a monster would
// fight unseen.
void CheckMonsterTemplates();

// Without an entity id or a room, as for a stretch of wall.
Door* MakeDoor(const DoorDesc& row, Handle<Node> parent, Vector2 position);
// The item that shows a curse leaving the player; it is pooled under `eEffectID::CURSESID`.
Item* MakeFlyingCurse(const ItemDesc& row, Vector2 position);

}  // namespace ViewFactory

}  // namespace lodestep
