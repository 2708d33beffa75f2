// One layer of a room under edit: what takes part in play, by position, shown or hidden at once.
#pragma once

#include <vector>

#include "tools/editor/state/Records.h"

namespace lodestep::editor {

// Records by the exact (x, y) of their objects. Storing at a taken key replaces the record and
// leaves the old one's object alone; removing forgets the record and destroys nothing.
template <class T>
class RecordStore {
public:
    void Set(Vector2 key, Record<T> record) {
        m_Records.Remove(key);
        m_Records.Add(key, std::move(record));
    }
    Record<T> Get(Vector2 key) const {
        const Record<T>* found = m_Records.Find(key);
        return found ? *found : nullptr;
    }
    void Destroy(Vector2 key) { m_Records.Remove(key); }

    auto begin() const { return m_Records.begin(); }
    auto end() const { return m_Records.end(); }
    size_t size() const { return m_Records.size(); }
    bool empty() const { return m_Records.empty(); }
    void clear() { m_Records.clear(); }

private:
    OrderedMap<Vector2, Record<T>> m_Records;
};

class MapInfo {
public:
    // Hazards with these ids show their attack pose in the editor.
    static bool ShowsAttackPose(int geologyId) { return geologyId >= 7034 && geologyId <= 7037; }

    void SetBreakItemTop(Vector2 key, Record<BreakItemTopInfo> r) {
        m_dicBreakItemTopInfo.Set(key, r);
    }
    Record<BreakItemTopInfo> GetBreakItemTop(Vector2 key) const {
        return m_dicBreakItemTopInfo.Get(key);
    }
    void DestoryBreakItemTop(Vector2 key) { m_dicBreakItemTopInfo.Destroy(key); }
    void SetItemInfo(Vector2 key, Record<ItemInfo> r) { m_dicItemInfo.Set(key, r); }
    Record<ItemInfo> GetItemInfo(Vector2 key) const { return m_dicItemInfo.Get(key); }
    void DestroyItemInfo(Vector2 key) { m_dicItemInfo.Destroy(key); }
    void SetChestInfo(Vector2 key, Record<ChestInfo> r) { m_dicChestInfo.Set(key, r); }
    Record<ChestInfo> GetChestInfo(Vector2 key) const { return m_dicChestInfo.Get(key); }
    void DestroyChestInfo(Vector2 key) { m_dicChestInfo.Destroy(key); }
    void SetSceneObjectInfo(Vector2 key, Record<SceneObjectInfo> r) {
        m_dicSceneObjectInfo.Set(key, r);
    }
    Record<SceneObjectInfo> GetSceneObjectInfo(Vector2 key) const {
        return m_dicSceneObjectInfo.Get(key);
    }
    void DestroySceneObjectInfo(Vector2 key) { m_dicSceneObjectInfo.Destroy(key); }
    void SetGeologyInfo(Vector2 key, Record<GeologyInfo> r) { m_dicGeologyInfo.Set(key, r); }
    Record<GeologyInfo> GetGeologyInfo(Vector2 key) const { return m_dicGeologyInfo.Get(key); }
    void DestroyGeologyInfo(Vector2 key) { m_dicGeologyInfo.Destroy(key); }
    void SetRandomInfo(Vector2 key, Record<RandomInfo> r) { m_dicRandomInfo.Set(key, r); }
    Record<RandomInfo> GetRandomInfo(Vector2 key) const { return m_dicRandomInfo.Get(key); }
    void DestroyRandomInfo(Vector2 key) { m_dicRandomInfo.Destroy(key); }
    void SetNpcInfo(Vector2 key, Record<NpcInfo> r) { m_dicNpcInfo.Set(key, r); }
    Record<NpcInfo> GetNpcInfo(Vector2 key) const { return m_dicNpcInfo.Get(key); }
    void DestroyNpcInfo(Vector2 key) { m_dicNpcInfo.Destroy(key); }

    // Every object of the layer; NPCs are left as they are.
    void Hide();
    // The objects but tasks and NPCs.
    void Show();
    void HideTask();
    // Only the chosen task's marker.
    void ShowTask();

    int m_iDropID = 0;  // 1-based in the editor's reward groups, 0 for none
    Handle<Node> m_objDropPos;
    Record<TaskInfo> m_ChooseTask;
    RecordStore<BreakItemTopInfo> m_dicBreakItemTopInfo;
    RecordStore<ItemInfo> m_dicItemInfo;
    RecordStore<ChestInfo> m_dicChestInfo;
    RecordStore<SceneObjectInfo> m_dicSceneObjectInfo;
    RecordStore<GeologyInfo> m_dicGeologyInfo;
    RecordStore<RandomInfo> m_dicRandomInfo;
    RecordStore<NpcInfo> m_dicNpcInfo;
    std::vector<Record<TaskInfo>> m_TaskList;

private:
    void SetLayerActive(bool active);
};

}  // namespace lodestep::editor
