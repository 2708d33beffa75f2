// The names over players, NPCs and the mine gate.
#pragma once

#include "presentation/hud/HudPart.h"
#include "presentation/hud/floating/Placement.h"
#include "ui/IGroup.h"
#include "ui/widgets/CellList.h"

namespace lodestep {

enum class TxtNameType;

class TemplateName final : public IGroup {
public:
    void SetText(Handle<Node> obj, std::string_view str, float dalteHight, TxtNameType objType);
    void Rename(std::string_view str);
    bool Follows(const Node& obj) const { return Enabled() && m_anchor.m_objPos.Get() == &obj; }
    void Update(Handle<Node> keepClearOf = nullptr);

private:
    void Init() override;

    Handle<Text> m_txt;
    WorldAnchor m_anchor;
};

class NameLabels : HudPart {
public:
    explicit NameLabels(BattleView& hud);

    // The own player's label first, then the others, clear above it.
    void UpdateTxtName();
    // The own player's label, placed for this frame, while it shows.
    Handle<Node> OwnLabel();

private:
    // An object that is named again keeps its one label. A height of 0 is the usual one.
    void ShowName(Handle<Node> obj, std::string_view str, TxtNameType objType, float daltaHight);
    void RenameOwnPlayer();
    TemplateName* LabelOf(Handle<Node> obj) const;
    TemplateName& GetCanShowTxtName() { return m_listTxtName.Spare(); }

    CellList<TemplateName> m_listTxtName;
};

}  // namespace lodestep
