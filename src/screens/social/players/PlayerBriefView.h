// A small card about another player, with one button that removes the friend or asks the
// stranger to become one.
#pragma once

#include "ui/IView.h"

namespace lodestep {

class PlayerBriefView final : public IView {
public:
    static constexpr ViewId kId = ViewId::PlayerBriefView;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override { return HideOnEscape(); }

private:
    void Init() override;
    void OnBtnAddClick();

    int m_iType = 0;
    int m_iUid = 0;
};

}  // namespace lodestep
