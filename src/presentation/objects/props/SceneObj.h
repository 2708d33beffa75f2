// The view of a fixed thing in a room or the town: a crate, a torch, an altar, a portal.
#pragma once

#include "presentation/objects/BattleObj.h"
#include "presentation/objects/RoomTally.h"

namespace lodestep {

class Fracture;
enum class eSceneObjectType;
struct ResponseAltarPray;
struct SceneObjectDesc;

class SceneObj final : public BattleObj {
public:
    eSceneObjectType Type() const;
    // Enters an altar in its room's count, or with a negative `n` takes it off.
    void SetItemNum(int n);

    void UpateState(ActionState state, std::optional<StateArgs> args) override;
    void MovePostion(const Vector3& pos) override;
    void BeHit(eDamageType damageType, int iDeltaHP) override;
    void OnReceiveLogicEvent(const EventPackage& package) override;
    void SortLayer() override;
    void Init(bool bDelete) override;
    void Update() override;

    const SceneObjectDesc* m_desc = nullptr;

private:
    // One of a flame pillar's four flames.
    struct Jet {
        Handle<SpriteRenderer> m_render;
        Handle<Animator> m_ani;
        int m_orderOffset = 0;
    };
    struct Prompt {
        float m_range = 0;  // 0 while there is nothing to do here
        std::string_view m_text{};
    };

    void OnBind() override;
    void BindJets();
    Prompt CurrentPrompt() const;
    Args PromptArgs() override;
    void OnPromptChanged(bool isShown) override;
    void OpenPortal(bool isOpen);
    void SetTrigger(ActionState state);
    void Rest();
    void Act();
    void Break();
    void TriggerJets(std::string_view trigger);
    void OnPrayerAnswered(const ResponseAltarPray& response);
    void SendName();

    Handle<Node> m_objGold;
    Handle<SpriteRenderer> m_renderGold;
    Handle<Node> m_objFlame;
    Handle<Node> m_objGuidEffect;
    std::vector<Jet> m_jets;
    Handle<Fracture> m_explodable;
    bool m_bIsHavePao = false;  // a bubble flower carries its bubble
    RoomTally m_tally;
};

}  // namespace lodestep
