/*
 * Gives each named object one label from a pool and keeps it over the object frame by frame.
 * Events name objects and rename the own player, whose label is found through the player's body
 * node. Each frame the own label is placed first, and the others are then raised where they would
 * cover it.
 */
#include "presentation/hud/floating/NameLabels.h"

#include "core/GamePlayer.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "presentation/BattleData.h"
#include "presentation/objects/player/Player.h"

namespace lodestep {

namespace {

constexpr float kUsualHeight = 130;

struct NameStyle {
    TxtNameType m_type;
    int m_fontSize;
    Color m_color;
};

constexpr NameStyle kStyles[] = {
    {TxtNameType::Self, 24, Color::FromBytes(255, 248, 66)},
    {TxtNameType::Other, 20, colors::kWhite},
    {TxtNameType::NPC, 20, Color::FromBytes(109, 255, 64)},
};

}  // namespace

void TemplateName::Init() {
    m_txt = GetChild<Text>("");
}

void TemplateName::SetText(Handle<Node> obj, std::string_view str, float dalteHight,
                           TxtNameType objType) {
    m_anchor = {obj, dalteHight};
    // A type that is not in the table leaves the label with the size and colour of its last use.
    for (const NameStyle& style : kStyles) {
        if (style.m_type == objType) {
            m_txt->SetFontSize(style.m_fontSize);
            m_txt->SetColor(style.m_color);
        }
    }
    Rename(str);
    Show();
    Update();
}

void TemplateName::Rename(std::string_view str) {
    m_txt->SetText(str);
}

void TemplateName::Update(Handle<Node> keepClearOf) {
    // Nobody holds a name label as they do a tip, so it hides by itself once its object is gone.
    if (!m_anchor.Carry(GetNode())) {
        Hide();
    } else if (keepClearOf) {
        RaiseClearOf(GetNode(), *keepClearOf);
    }
}

NameLabels::NameLabels(BattleView& hud) : HudPart(hud) {
    m_listTxtName.Init(hud, "Txt_Name");
    hud.On(LogicEventType::ShowNickName, [this](const Args& args) {
        if (args.IsPresent()) {
            ShowName(args[0].As<Node>(), args[1].Text(), args[2].Enum<TxtNameType>(),
                     args[3].Float());
        }
    });
    hud.On(LogicEventType::UpdateNickName, [this] { RenameOwnPlayer(); });
}

void NameLabels::ShowName(Handle<Node> obj, std::string_view str, TxtNameType objType,
                          float daltaHight) {
    TemplateName* existing = LabelOf(obj);
    TemplateName& label = existing ? *existing : GetCanShowTxtName();
    // The label stands at its plain height at first, and is raised clear of the own one in the
    // next UpdateTxtName.
    label.SetText(obj, str, daltaHight != 0 ? daltaHight : kUsualHeight, objType);
    m_hud.PlaceBeforeBanner(label.GetNode());
}

void NameLabels::RenameOwnPlayer() {
    const Handle<Player> player = BattleData::Instance().m_PlayerSelf;
    const GameChar* account = GamePlayer::Instance();
    if (TemplateName* label = player && account ? LabelOf(player->m_objBody) : nullptr) {
        label->Rename(account->StrName());
    }
}

Handle<Node> NameLabels::OwnLabel() {
    const Handle<Player> player = BattleData::Instance().m_PlayerSelf;
    TemplateName* label = player ? LabelOf(player->m_objBody) : nullptr;
    if (label) {
        // Placed afresh at its plain height on every call, so the names and the tips can both ask
        // for it in either order and get the same place.
        label->Update();
    }
    return label && label->Enabled() ? Handle<Node>(label->GetNode()) : nullptr;
}

TemplateName* NameLabels::LabelOf(Handle<Node> obj) const {
    for (TemplateName* label : m_listTxtName) {
        // Follows is false for a hidden label, so one lying in the pool is not found by the object
        // it last named. A null object finds nothing.
        if (obj && label->Follows(*obj)) {
            return label;
        }
    }
    return nullptr;
}

void NameLabels::UpdateTxtName() {
    const Handle<Node> own = OwnLabel();
    for (TemplateName* label : m_listTxtName) {
        // The own label is left out because it always meets itself and would be raised above its
        // own place.
        if (label->Enabled() && &label->GetNode() != own.Get()) {
            label->Update(own);
        }
    }
}

}  // namespace lodestep
