// The view of a character to talk to: its reach, its name label, and its task and mail marks.
#pragma once

#include <memory>

#include "presentation/objects/BattleObj.h"

namespace lodestep {

struct NpcDesc;
struct TaskData;

enum class NpcType {
    None,
    BusinessMan,
    Boss,
    ViceBoss,
    Clother,
    Relicer,
    Blacksmith,
    Peter,
    Terminal,
    Billboard,
    Mail,
    TaskBoard,
    Guide
};

class Npc final : public BattleObj {
public:
    // The one who is rescued from a cage in a dungeon.
    static constexpr int kCagedId = 6;

    NpcType Type() const;
    bool IsCanInteract() const;
    // In the town before the tutorial lets screens open: without a task or a remark, a press on
    // this NPC does nothing, so it offers none.
    bool IsStillForTutorial() const;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    void SortLayer() override;
    void Init(bool bDelete) override;
    void Update() override;

    const NpcDesc* m_desc = nullptr;
    std::vector<const NpcDesc*> m_listDesc;                 // every row of its id
    std::vector<std::shared_ptr<TaskData>> m_listTaskData;  // to accept or hand in here
    Handle<SpriteRenderer> m_spHaveMail;
    int m_iTalkId = 0;
    bool m_bCanTalk = true;

private:
    void OnBind() override;
    Args PromptArgs() override;
    void ReadReach();
    void SendName();
    bool HasNameLabel() const;
    bool Offers(const TaskData& task) const;
    void UpdateTask(const std::shared_ptr<TaskData>& task);

    Handle<SpriteRenderer> m_spTask;
    float m_fRadius = 0;
    std::optional<Vector2> m_halfSize;  // when its reach is a rectangle
    int m_iNameHight = 0;
};

}  // namespace lodestep
