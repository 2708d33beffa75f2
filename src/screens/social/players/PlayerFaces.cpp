/*
 * Draws another player's head, level and name for the social screens, and opens the card by
 * reading back what the caller's widgets show.
 */
#include "screens/social/players/PlayerFaces.h"

#include <fmt/format.h>

#include "content/tables/DataManager.h"
#include "content/tables/battle/CharacterDesc.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "ui/GUIManager.h"
#include "ui/UIHelper.h"

namespace lodestep::PlayerFaces {

void ShowHead(Handle<Image> head, int templateId) {
    const CharacterDesc* row =
        DataManager::Instance().CharacterContainer().GetCharacterDescByID(templateId);
    // An unknown character leaves the old picture in place.
    if (row && head && head->SpriteName() != row->m_res) {
        UIHelper::SetImage(head, "Head", row->m_res);
    }
}

std::string LevelText(int level) {
    return fmt::format("Lv.{}", level);
}

void ShowLiteral(Handle<Text> label, std::string_view text) {
    if (label) {
        // With markup off, tags inside a name show as plain characters instead of changing its
        // style.
        label->Style().markup = false;
        label->SetText(text);
    }
}

void OpenBrief(int relation, Handle<Image> head, Handle<Text> name, int level, int uin) {
    // A missing widget sends an empty string in its place.
    const std::string sprite = head ? std::string(head->SpriteName()) : "";
    const std::string shownName = name ? name->GetText() : "";
    SendLogicEventForce(ViewId::PlayerBriefView, LogicEventType::PlayerBrief,
                        {relation, sprite, shownName, level, uin});
}

}  // namespace lodestep::PlayerFaces
