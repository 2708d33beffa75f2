// The view of a ground hazard, which lies flat beneath everything else.
#pragma once

#include "presentation/objects/BattleObj.h"

namespace lodestep {

struct GeologyDesc;

class GeologyObj final : public BattleObj {
public:
    // Oil and fire, which take no part in depth sorting.
    bool IsFlat() const;

    void UpateState(ActionState state, std::optional<StateArgs> args) override;
    void MovePostion(const Vector3& pos) override { GetNode().SetPosition(ScreenPoint(pos)); }
    void SortLayer() override;

    const GeologyDesc* m_desc = nullptr;

private:
    void OnBind() override;
    bool DiesWith(const Animator& animator) const override { return &animator == m_aniMark.Get(); }
    void SetTrigger(ActionState state);

    Handle<Animator> m_aniMark;
};

}  // namespace lodestep
