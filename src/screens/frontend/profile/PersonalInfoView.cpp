/*
 * Runs the profile window: two tabs, each with its own group, plus a box for renaming and a panel
 * for GM commands. SelfInfo fills itself from the account in GamePlayer whenever it is shown. Set
 * loads its controls from PlayerPrefsManager and writes changes straight back, passing them on to
 * the joystick, if there is one, and to the music. The groups reach the window through Owner, to
 * open the renaming box or to hide the window.
 */
#include "screens/frontend/profile/PersonalInfoView.h"

#include <cmath>

#include "content/AudioManager.h"
#include "content/ResDef.h"
#include "content/ResourcesManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/battle/CharacterDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/progress/LevelDesc.h"
#include "core/GameFlow.h"
#include "core/GamePlayer.h"
#include "core/settings/PlayerPrefsManager.h"
#include "engine/base/Strings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "presentation/input/Joystick.h"
#include "presentation/objects/player/Player.h"
#include "services/logic/CommonNetLogic.h"
#include "ui/GUIManager.h"

namespace lodestep {
namespace {

// Counted in narrow characters; a wide one takes two.
constexpr size_t kWidestName = 12;
constexpr char32_t kWidestNarrow = 254;
// The template id of the model that is already part of the layout.
constexpr int kTemplateModel = 6;
constexpr int kSlots = 5;
constexpr float kModelScale = 0.8f;

// A button, the field it reads and the word put before the field's text: with 100 typed, the first
// row sends "gold100".
struct QuickCommand {
    std::string_view m_button;
    std::string_view m_input;
    std::string_view m_prefix;
};

constexpr QuickCommand kQuickCommands[] = {
    {"GM/Btn_SendGold", "GM/AddGold", "gold"},
    {"GM/Btn_SendCrystal", "GM/AddCrystal", "crystal"},
    {"GM/Btn_SendBomb", "GM/AddBomb", "bomb"},
    {"GM/Btn_SendKey", "GM/AddKey", "key"},
    {"GM/Btn_SendPotion", "GM/AddPotion", "potion"},
    {"GM/Btn_SendRelic", "GM/AddRelic", "relic"},
    {"GM/Btn_SendDamnation", "GM/AddDamnation", "curse"},
    {"GM/Btn_SendBuff", "GM/AddBuff", "buff"},
};

void SetText(const IControlContiner& where, std::string_view path, const std::string& text) {
    where.GetChild<Text>(path)->SetText(text);
}

void Click() {
    AudioManager::Instance().Play2DSound("click");
}

}  // namespace

// Keeps characters up to a width of 12, so six Chinese characters fill it. One narrow character
// followed by six wide ones comes to 13, and the last is dropped. Blanks are removed only after
// the cut and so count towards the width: twelve narrow characters with one blank among them come
// out as eleven.
std::string PersonalInfoView::FitName(std::string_view text) {
    std::u32string kept;
    size_t width = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        width += character <= kWidestNarrow ? 1 : 2;
        if (width > kWidestName) {
            break;
        }
        kept.push_back(character);
    }
    return WithoutWhiteSpace(EncodeUtf8(kept));
}

void PersonalInfoView::Init() {
    m_StackMode = StackMode::Overlay;
    OnPress("Img_Hide", [this] { Hide(); });
    OnClickWithSound("Node/Btn_Close", [this] { Hide(); });
    // Both groups must exist before a tab can call TogClick, which dereferences the two of them.
    m_selfInfo = CreateGroup<SelfInfo>("Node/Img_Info");
    m_set = CreateGroup<Set>("Node/Img_Set");
    m_tabs.Add(*this, "Node/Tog_Info", [this] { TogClick(true); });
    m_tabs.Add(*this, "Node/Tog_Set", [this] { TogClick(false); });

    m_input = GetChild<InputField>("Node/Img_Rename/Image/InputField");
    m_input->m_OnValueChanged.AddListener(*this,
                                          [this](const std::string& text) { OnInputName(text); });
    OnClick("Node/Img_Rename/Image/Btn_Close",
            [this] { GetChild("Node/Img_Rename")->SetActive(false); });
    OnClick("Node/Img_Rename/Image/Btn_Sure", [this] { OnBtnRenameClick(); });

    m_inputGM = GetChild<InputField>("GM/InputField");
    // Opening and closing share one handler, which flips the panel's state.
    OnClick("Btn_GM", [this] { OnBtnGMClick(); });
    OnClick("GM/Btn_Close", [this] { OnBtnGMClick(); });
    OnPress("Btn_GMHide", [this] { OnBtnGMClick(); });
    OnClick("GM/Btn_Send", [this] { OnBtnSendClick(); });
    for (const QuickCommand& command : kQuickCommands) {
        // The row is captured by value; its views point to string literals, so they stay valid as
        // long as the handler does.
        OnClick(command.m_button,
                [this, command] { OnBtnSendGMClick(command.m_prefix, command.m_input); });
    }
    // Logging in again is offered only from the game menu.
    GetChild("Node/Img_Info/Btn_ReLogin")
        ->SetActive(GameFlow::Instance().IsGameState(GameStateId::GameMenu));
}

// Every opening fills the profile afresh, also when its tab was left on.
void PersonalInfoView::OnShow() {
    // Read before Select, which may turn the group on through TogClick and so fill it. A group
    // that was already on is left alone by TogClick, and only the Show below refills it.
    const bool wasShown = m_selfInfo->Enabled();
    m_tabs.Select(0);
    if (wasShown) {
        m_selfInfo->Show();
    }
}

void PersonalInfoView::TogClick(bool isInfo) {
    AudioManager::Instance().Play2DSound("page");
    // The casts give both arms of the conditional one type, as the two groups are different
    // classes.
    IGroup& shown = isInfo ? static_cast<IGroup&>(*m_selfInfo) : *m_set;
    IGroup& hidden = isInfo ? static_cast<IGroup&>(*m_set) : *m_selfInfo;
    if (hidden.Enabled()) {
        hidden.Hide();
    }
    if (!shown.Enabled()) {
        shown.Show();
    }
}

void PersonalInfoView::ShowRename() {
    GetChild("Node/Img_Rename")->SetActive(true);
}

void PersonalInfoView::OnInputName(const std::string& text) {
    const std::string fitted = FitName(text);
    // Writes back only when something was cut. A fitted name passes through FitName unchanged, so
    // a change reported by this SetText would stop at the comparison.
    if (fitted != text) {
        m_input->SetText(fitted);
    }
}

// The new name lives in this client only: the protocol has no request for renaming.
void PersonalInfoView::OnBtnRenameClick() {
    const std::string name = m_input->GetText();
    // An empty name changes nothing and leaves the box open.
    if (name.empty()) {
        return;
    }
    m_selfInfo->SetName(name);
    // The name on the player's object is changed before the event, so that whoever handles it
    // finds the new one. Without such an object only the profile and the account take the name.
    if (const Handle<Player> self = BattleData::Instance().m_PlayerSelf) {
        self->m_strName = name;
        SendLogicEvent(LogicEventType::UpdateNickName);
    }
    GetChild("Node/Img_Rename")->SetActive(false);
}

void PersonalInfoView::OnBtnGMClick() {
    Click();
    m_inputGM->SetText("");
    // Each node is flipped by its own state, so the panel and its backdrop stay together only if
    // they start out alike.
    for (const std::string_view path : {"Btn_GMHide", "GM"}) {
        const Handle<Node> node = GetChild(path);
        node->SetActive(!node->Active());
    }
}

void PersonalInfoView::OnBtnSendClick() {
    Click();
    NetLogic<CommonNetLogic>().SendGMCommand(m_inputGM->GetText());
    m_inputGM->SetText("");
}

// Unlike the free command line, which stays open for another command, a quick command closes the
// whole window.
void PersonalInfoView::OnBtnSendGMClick(std::string_view prefix, std::string_view inputPath) {
    Click();
    NetLogic<CommonNetLogic>().SendGMCommand(
        fmt::format("{}{}", prefix, GetChild<InputField>(inputPath)->GetText()));
    Hide();
}

// The profile.

void PersonalInfoView::SelfInfo::Init() {
    // Entered under its id so that ShowModel finds it and does not build a second one.
    m_dicPlayer[kTemplateModel] = GetChild("Player1_F_3");
    OnClick("Btn_ChangeName", [this] { OnBtnChangeNameClick(); });
    OnClick("Btn_ReLogin", [this] { OnBtnReLoginClick(); });
}

void PersonalInfoView::SelfInfo::OnBtnChangeNameClick() {
    Click();
    Owner<PersonalInfoView>().ShowRename();
}

void PersonalInfoView::SelfInfo::OnBtnReLoginClick() {
    Click();
    GameFlow::Instance().ReloginGame();
}

// Changes both the text shown and the account, so the next OnShow reads the same name again.
void PersonalInfoView::SelfInfo::SetName(const std::string& name) {
    SetText(*this, "Txt_Name", name);
    GamePlayer::Instance()->SetStrName(name);
}

void PersonalInfoView::SelfInfo::OnShow() {
    const GameChar& account = *GamePlayer::Instance();
    SetText(*this, "Txt_Name", account.StrName());
    SetText(*this, "Txt_UID", fmt::format("UIN:   {}", GamePlayer::ClientUniqueUserId()));
    ShowModel(account.TemplateId());

    SetText(*this, "Txt_Lv", std::to_string(account.PlayerLv()));
    const int needed = DataManager::Instance().LevelContainer().GetExpByLv(account.PlayerLv());
    // A level with no experience requirement shows a full bar, which also avoids dividing by zero.
    // Otherwise 50 of 200 fills a quarter; the casts keep the division from being done in whole
    // numbers.
    GetChild<Image>("Img_Exp")->SetFillAmount(
        needed > 0 ? static_cast<float>(account.PlayerExp()) / static_cast<float>(needed) : 1.0f);
    SetText(*this, "Img_Exp/Text", fmt::format("{}/{}", account.PlayerExp(), needed));

    SetText(*this, "Txt_HP/Text", std::to_string(account.MaxHp()));
    SetText(*this, "Txt_Attack/Text", std::to_string(account.ComAtk()));
    SetText(*this, "Txt_Crit/Text", std::to_string(account.Crit()));
    SetText(*this, "Txt_Boomrang/Text", std::to_string(account.ThrowAtk()));
    SetText(*this, "Txt_Bomb/Text", std::to_string(account.BombAtk()));
    // The value is held in tenths of a percent: 1500 stands for 150 percent.
    SetText(*this, "Txt_CritHurt/Text",
            FormatFloat(static_cast<float>(account.CritHurt()) * 0.1f) + "%");

    const std::vector<CEquipInfo>& equipment = account.ListEquipInfo();
    // Stops at the shorter of the five boxes and the list. The boxes are numbered from 1, so
    // equipment[0] goes to Img_Equip1.
    for (size_t i = 0; i < kSlots && i < equipment.size(); ++i) {
        SetText(*this, fmt::format("Img_Equip{}/Text", i + 1),
                fmt::format("Lv.{}", equipment[i].m_iEquipLv));
    }
    UpdateRelicSolt();
}

// Keeps the models by template id: one shown before is only switched on again, and the others are
// switched off. An id without a table row leaves no model showing.
void PersonalInfoView::SelfInfo::ShowModel(int templateId) {
    for (auto& [id, model] : m_dicPlayer) {
        if (model) {
            model->SetActive(id == templateId);
        }
    }
    if (m_dicPlayer.contains(templateId)) {
        return;
    }
    const CharacterDesc* row =
        DataManager::Instance().CharacterContainer().GetCharacterDescByID(templateId);
    const Handle<Node> place = GetChild("Player1_F_3");
    if (!row || !place) {
        return;
    }
    const Handle<Node> model =
        ResourcesManager::Instance().CreatePrefab(row->m_res, RES_DEF::RESPATH_UI_PREFABS);
    if (model) {
        // The template's model stands where the layout puts it.
        LayOutNow(GetNode());
        // Local values are kept on joining the parent, and then place and scale are set outright
        // from the template's model and kModelScale.
        model->SetParent(*place->Parent(), Keep::Local);
        model->SetPosition(place->Position());
        model->SetLocalScale({kModelScale, kModelScale, 0});
        model->SetActive(true);
    }
    // Stored even when creation failed. The empty handle keeps later calls from trying again, and
    // is why the loop above tests each model.
    m_dicPlayer[templateId] = model;
}

// Works in two passes: fill the slots that have a relic, then hide the rest. Slot ids count from 1
// and the array from 0, so relics in slots 1 and 4 set entries 0 and 3, and slots 2, 3 and 5 are
// hidden.
void PersonalInfoView::SelfInfo::UpdateRelicSolt() {
    std::array<bool, kSlots> filled{};
    for (const CRelicInfo& relic : GamePlayer::Instance()->ListRelicSoltInfo()) {
        // A slot number that names none of the five is left out.
        if (relic.m_iSlotID < 1 || relic.m_iSlotID > kSlots) {
            continue;
        }
        const std::string slot = fmt::format("Img_Relic{}/Img_RelicBg", relic.m_iSlotID);
        filled[static_cast<size_t>(relic.m_iSlotID - 1)] = true;
        GetChild(slot)->SetActive(true);
        // A relic missing from the item table still shows its slot and level; only the icon and
        // the quality frame are left as they were.
        if (const ItemDesc* item =
                DataManager::Instance().ItemContainer().GetItemData(relic.m_iRelicID)) {
            UIHelper::SetImage(GetChild<Image>(slot + "/Img_Icon"), "Item", item->m_res);
            UIHelper::SetIcon(GetChild<Image>(slot), fmt::format("Quality1_{}", item->m_quality));
        }
        SetText(*this, slot + "/Text", fmt::format("Lv.{}", relic.m_iRelicLv));
    }
    for (int i = 0; i < kSlots; ++i) {
        if (!filled[static_cast<size_t>(i)]) {
            GetChild(fmt::format("Img_Relic{}/Img_RelicBg", i + 1))->SetActive(false);
        }
    }
}

// The settings.

void PersonalInfoView::Set::Init() {
    m_togJoyStatic = OnToggle("Tog_JoyStatic", [this](bool on) { OnJoyStatic(on); });
    m_togJoyFollow = OnToggle("Tog_JoyFollow", [this](bool on) { OnJoyFollow(on); });
    m_sliderMusicBg = GetChild<Slider>("Slider_MusicBg");
    m_sliderMusicBg->m_OnValueChanged.AddListener(*this, [this](float v) { OnSliderMusicBg(v); });
    m_sliderMusicEffect = GetChild<Slider>("Slider_MusicEffect");
    m_sliderMusicEffect->m_OnValueChanged.AddListener(*this,
                                                      [this](float v) { OnSliderMusicEffect(v); });
    OnClick("Btn_CustomBtn", [this] { OnBtnCustomBtnClick(); });
}

void PersonalInfoView::Set::OnBtnCustomBtnClick() {
    Click();
    // Owner is the window itself, so the profile is out of the way before the layout editor opens.
    Owner<PersonalInfoView>().Hide();
    GUIManager::Instance().ShowView(ViewId::CustomButtonView);
}

void PersonalInfoView::Set::OnShow() {
    const PlayerPrefsManager& prefs = PlayerPrefsManager::Instance();
    // The setting says whether the joystick is dynamic and the toggle whether it is static, hence
    // the negation here and in OnJoyStatic.
    const bool isStatic = !prefs.GetDynamicJoystick();
    m_togJoyStatic->SetIsOn(isStatic);
    m_togJoyFollow->GetNode().SetActive(!isStatic);
    m_togJoyFollow->SetIsOn(prefs.GetFollowJoystick());
    // Volumes are stored as whole percentages, while the sliders run on fractions: 75 becomes
    // 0.75.
    m_sliderMusicBg->SetValue(static_cast<float>(prefs.GetMusic()) / 100.0f);
    m_sliderMusicEffect->SetValue(static_cast<float>(prefs.GetSound()) / 100.0f);
    // The labels are written from the settings directly, so they are right even if setting a
    // slider reports no change.
    GetChild<Text>("Slider_MusicBg/Txt_Value")->SetText(std::to_string(prefs.GetMusic()));
    GetChild<Text>("Slider_MusicEffect/Txt_Value")->SetText(std::to_string(prefs.GetSound()));
}

// The setting is saved whether or not a joystick exists at the moment. Following is a choice for
// the dynamic joystick only: its toggle is hidden for a static one, and takes up the saved choice
// again when the joystick becomes dynamic.
void PersonalInfoView::Set::OnJoyStatic(bool isStatic) {
    if (const Handle<Joystick> joystick = GamePlayer::Instance()->PlayerJoystick()) {
        joystick->SetDynamicJoystick(!isStatic);
    }
    if (!isStatic) {
        m_togJoyFollow->SetIsOn(PlayerPrefsManager::Instance().GetFollowJoystick());
    }
    m_togJoyFollow->GetNode().SetActive(!isStatic);
    PlayerPrefsManager::Instance().SetDynamicJoystick(isStatic ? 0 : 1);
}

void PersonalInfoView::Set::OnJoyFollow(bool follows) {
    if (const Handle<Joystick> joystick = GamePlayer::Instance()->PlayerJoystick()) {
        joystick->SetFollowJoystick(follows);
    }
    PlayerPrefsManager::Instance().SetFollowJoystick(follows ? 1 : 0);
}

void PersonalInfoView::Set::OnSliderMusicBg(float value) {
    // Cut to a whole percentage, so 0.756 becomes 75. The label, the volume and the setting all
    // use this one number and so agree.
    const int percent = static_cast<int>(value * 100.0f);
    GetChild<Text>("Slider_MusicBg/Txt_Value")->SetText(std::to_string(percent));
    AudioManager::Instance().SetMusicVolume(static_cast<float>(percent) / 100.0f);
    PlayerPrefsManager::Instance().SetMusic(percent);
}

void PersonalInfoView::Set::OnSliderMusicEffect(float value) {
    const int percent = static_cast<int>(value * 100.0f);
    GetChild<Text>("Slider_MusicEffect/Txt_Value")->SetText(std::to_string(percent));
    // The effects volume goes only into the setting here, while the music volume is also handed to
    // AudioManager at once.
    PlayerPrefsManager::Instance().SetSound(percent);
}

}  // namespace lodestep
