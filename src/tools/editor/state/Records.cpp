/*
 * Destroys editor objects and attaches walls to floor records, setting the record's height along
 * the way.
 */
#include "tools/editor/state/Records.h"

namespace lodestep::editor {

void DestroyObject(const Handle<Node>& node) {
    if (node) {
        node->Destroy();
    }
}

void BackgroundInfo::SetWall(Node& wall) {
    m_Wall = wall;
    m_iHigh = kWallHigh;
    // Without an object, the record still takes the wall and height, and the wall's parent stays
    // unchanged.
    if (m_gameObject) {
        wall.SetParent(m_gameObject, Keep::World);
    }
}

void BackgroundInfo::SetWall(Node& wall, Node& parent) {
    m_Wall = wall;
    m_iHigh = kWallHigh;
    wall.SetParent(parent, Keep::World);
}

}  // namespace lodestep::editor
