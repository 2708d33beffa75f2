// The choice of a character. It has the role created, sees it off, and asks for the game data.
#pragma once

#include <vector>

#include "ui/IView.h"

namespace lodestep {

class Image;
class Toggle;
struct CharacterDesc;

class SelectRoleView final : public IView {
public:
    static constexpr ViewId kId = ViewId::SelectRoleView;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    EscapeState OnEscape() override;
    // Return departs.
    bool OnConfirmKey(Key key) override;
    // W and S, or up and down, choose boy or girl.
    bool OnStepKey(int step) override;
    // A and D, or left and right, page through the looks.
    bool OnSideStepKey(int step) override;

private:
    struct Character {
        int m_id = 0;
        Handle<Node> m_model;
    };
    using Characters = std::vector<Character>;

    void Init() override;
    void BuildModels();
    Handle<Node> BuildModel(const CharacterDesc& row, const Node& place);
    void OnSexToggle(bool isBoy, bool isOn);
    const Characters& Choices() const { return m_bIsBoy ? m_boys : m_girls; }
    // The index wraps around at either end.
    void ShowCharacter(int index);
    void OnBtnGoClick();
    void Depart();
    void OnDepartureTick(float seconds);

    Handle<Toggle> m_sexes[2];
    Handle<Node> m_objNode;
    Handle<Node> m_imgBg;
    Handle<Image> m_imgMask;
    Characters m_boys;
    Characters m_girls;
    Handle<Node> m_shownModel;
    int m_idx = 0;
    bool m_bIsBoy = true;
    bool m_isDeparting = false;
};

}  // namespace lodestep
