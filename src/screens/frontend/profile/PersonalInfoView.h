// The player's profile: the role with its combat values, equipment and worn relics, renaming, the
// settings of the joystick and the volumes, and a panel that sends console commands.
#pragma once

#include <map>

#include "ui/IGroup.h"
#include "ui/IView.h"
#include "ui/widgets/Tabs.h"

namespace lodestep {

class InputField;
class Slider;
class Toggle;

class PersonalInfoView final : public IView {
public:
    static constexpr ViewId kId = ViewId::PersonalInfoView;

    class SelfInfo;
    class Set;

    EscapeState OnEscape() override { return HideOnEscape(); }

    void ShowRename();
    // At most 12 narrow or 6 wide characters, without blanks.
    static std::string FitName(std::string_view text);

private:
    void Init() override;
    void OnShow() override;
    void TogClick(bool isInfo);
    void OnInputName(const std::string& text);
    void OnBtnRenameClick();
    void OnBtnGMClick();
    void OnBtnSendClick();
    void OnBtnSendGMClick(std::string_view prefix, std::string_view inputPath);

    Tabs m_tabs;
    Handle<SelfInfo> m_selfInfo;
    Handle<Set> m_set;
    Handle<InputField> m_input;
    Handle<InputField> m_inputGM;
};

class PersonalInfoView::SelfInfo final : public IGroup {
public:
    void SetName(const std::string& name);
    void UpdateRelicSolt();

private:
    void Init() override;
    void OnShow() override;
    void ShowModel(int templateId);
    void OnBtnChangeNameClick();
    void OnBtnReLoginClick();

    std::map<int, Handle<Node>> m_dicPlayer;
};

class PersonalInfoView::Set final : public IGroup {
private:
    void Init() override;
    void OnShow() override;
    void OnJoyStatic(bool isStatic);
    void OnJoyFollow(bool follows);
    void OnSliderMusicBg(float value);
    void OnSliderMusicEffect(float value);
    void OnBtnCustomBtnClick();

    Handle<Toggle> m_togJoyStatic;
    Handle<Toggle> m_togJoyFollow;
    Handle<Slider> m_sliderMusicBg;
    Handle<Slider> m_sliderMusicEffect;
};

}  // namespace lodestep
