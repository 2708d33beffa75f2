// The team screen's list of open teams, drawn whole from the list reply and changed in place by
// the server's pushes.
#include "content/tables/progress/MapDropDesc.h"

#include <fmt/format.h>
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Text.h"
#include "screens/social/players/PlayerFaces.h"
#include "screens/social/team/TeamView.h"
#include "services/logic/PlayerNetLogic.h"

namespace lodestep {

namespace {

// These two must agree with the eSceneType values that TeamView.cpp uses, as both files compare
// the same map types.
constexpr int kChieftain = 3;
constexpr int kElite = 2;
constexpr size_t kHeads = 3;
constexpr float kEntryPitch = 111;
constexpr float kEntryGap = 4;

// Node names count from 1: index 0 gives Img_Member1.
std::string MemberPath(size_t index) {
    return fmt::format("Node_Member/Img_Member{}", index + 1);
}

}  // namespace

void TeamView::TemplateTeam::Init() {
    // The numbers are read at the press, so a join names the stage that the last push gave the
    // team.
    OnClick("Btn_Join", [this] {
        NetLogic<PlayerNetLogic>().RequestJoinTeam(m_iTeamID, m_iMapType, m_iMapIndex);
    });
}

// Shared by the first drawing and by later changes of stage; the caller picks the icon's name
// through the prefix.
void TeamView::TemplateTeam::ShowStage(int mapType, int mapIdx, std::string_view iconPrefix) {
    if (const BossStageColumns* row = TeamView::StageRow(mapType, mapIdx)) {
        GetChild<Text>("Txt_MapName")->SetText(row->m_mapName);
        UIHelper::SetImage(GetChild<Image>("Img_Icon"), "Point_Icon",
                           fmt::format("{}{}", iconPrefix, row->m_chapterId));
    }
}

// An elite entry's first icon is "world_" + chapter; every later one is "world_icon_" + chapter.
void TeamView::TemplateTeam::SetData(const COtherTeam& team) {
    // Kept for the join button, for finding the entry by its team, and for placing pushed teams
    // against it.
    m_iTeamID = team.m_iTeamID;
    m_iMapType = team.m_iMapType;
    m_iMapIndex = team.m_iMapIndex;
    if (m_iMapType == kChieftain) {
        // The third place belongs to chieftain teams; an elite team has two, so its branch hides
        // it.
        GetChild(MemberPath(2))->SetActive(true);
        ShowStage(m_iMapType, m_iMapIndex, "world_icon_");
    } else if (m_iMapType == kElite) {
        ShowStage(m_iMapType, m_iMapIndex, "world_");
        GetChild(MemberPath(2))->SetActive(false);
    } else {
        GetChild<Text>("Txt_MapName")->SetText("");
    }
    UpdateTeamInfo(team.m_strOwnerName, team.m_templateIDList);
}

void TeamView::TemplateTeam::UpdateMapPoint(int mapType, int mapIdx) {
    m_iMapType = mapType;
    m_iMapIndex = mapIdx;
    if (mapType == kChieftain || mapType == kElite) {
        ShowStage(mapType, mapIdx, "world_icon_");
    } else {
        GetChild<Text>("Txt_MapName")->SetText("");
    }
}

// The entry has three heads, whatever count the server sends.
void TeamView::TemplateTeam::UpdateTeamInfo(const std::string& name,
                                            const std::vector<int32_t>& listPlayerId) {
    PlayerFaces::ShowLiteral(GetChild<Text>("Txt_CaptainName"), name);
    // Goes over the heads and not the ids, so a shorter list hides the rest: two ids show two
    // heads and hide the third, and a fourth id would be ignored.
    for (size_t i = 0; i < kHeads; ++i) {
        const std::string holder = MemberPath(i) + "/Img_HeadBg";
        const bool isMember = i < listPlayerId.size();
        GetChild(holder)->SetActive(isMember);
        if (isMember) {
            PlayerFaces::ShowHead(GetChild<Image>(holder + "/Img_Head"), listPlayerId[i]);
        }
    }
}

// The teams for the screen's stage first, then those of its kind, both from the last received;
// then the rest as received.
void TeamView::UpdateTeamList(const std::vector<COtherTeam>& list) {
    // Points into the received list, so it may be used only during this call.
    std::vector<const COtherTeam*> order;
    // Marks the teams already placed. Without it a team of the screen's stage would be listed
    // again by the pass for its kind.
    std::vector<bool> taken(list.size(), false);
    const auto takeFromLast = [&](auto matches) {
        // The index is unsigned, so it is tested before it is lowered; this visits the last
        // element down to 0 and does nothing for an empty list.
        for (size_t i = list.size(); i-- > 0;) {
            if (!taken[i] && matches(list[i])) {
                taken[i] = true;
                order.push_back(&list[i]);
            }
        }
    };
    takeFromLast([this](const COtherTeam& team) {
        return team.m_iMapType == m_iMapType && team.m_iMapIndex == m_iMapIndex;
    });
    takeFromLast([this](const COtherTeam& team) { return team.m_iMapType == m_iMapType; });
    for (size_t i = 0; i < list.size(); ++i) {
        if (!taken[i]) {
            order.push_back(&list[i]);
        }
    }
    m_listTeams.Fill(order,
                     [](TemplateTeam& entry, const COtherTeam* team) { entry.SetData(*team); });
    // Without entries the formula would give -4. Three entries give 111 * 3 - 4 = 329.
    if (!order.empty()) {
        GetChild("Node_Team/ScrollView/List")
            ->SetHeight(kEntryPitch * static_cast<float>(order.size()) - kEntryGap);
    }
}

void TeamView::OnTeamEvents(const std::vector<CTeamEvent>& events) {
    // Applied in the order received, since a later event may concern a team that an earlier one
    // added.
    for (const CTeamEvent& event : events) {
        std::visit(
            [this](const auto& change) {
                using Change = std::decay_t<decltype(change)>;
                if constexpr (std::same_as<Change, CTeamEventAddTeam>) {
                    AddTeamEvent(change.m_stTeam);
                } else if constexpr (std::same_as<Change, CTeamEventDeleteTeam>) {
                    DeleteTeamEvent(change.m_iTeamID);
                } else if constexpr (std::same_as<Change, CTeamEventUpdateMapInfo>) {
                    UpdateMapEvent(change.m_iTeamID, change.m_iMapType, change.m_iMapIndex);
                } else {
                    // Takes whatever event type is left. A new type without these three fields
                    // would not compile here, and one that has them would be treated as an update.
                    UpdateTeamEvent(change.m_iTeamID, change.m_strOwnerName,
                                    change.m_templateIDList);
                }
            },
            event);
    }
}

TeamView::TemplateTeam& TeamView::GetTemplateTeam(int teamId) {
    for (TemplateTeam* entry : m_listTeams) {
        if (!entry->Enabled() || entry->m_iTeamID == teamId) {
            return *entry;
        }
    }
    // The index just past the end asks the list for one more entry. It stays hidden until
    // AddTeamEvent has filled it.
    TemplateTeam& added = m_listTeams[m_listTeams.size()];
    added.Hide();
    return added;
}

// Null for a team that has no entry; the push handlers below then drop the event.
TeamView::TemplateTeam* TeamView::FindTeam(int teamId) {
    for (TemplateTeam* entry : m_listTeams) {
        if (entry->m_iTeamID == teamId) {
            return entry;
        }
    }
    return nullptr;
}

// A pushed team is placed against the current stage: its own stage's teams lead, its kind's
// follow, other kinds go last.
void TeamView::AddTeamEvent(const COtherTeam& team) {
    TemplateTeam& entry = GetTemplateTeam(team.m_iTeamID);
    const TemplateTeam* anchor = nullptr;
    for (TemplateTeam* shown : m_listTeams) {
        // Hidden entries hold no place in the list, and the new entry cannot be placed against
        // itself.
        if (!shown->Enabled() || shown == &entry) {
            continue;
        }
        const bool sameType = shown->m_iMapType == m_iMapType;
        const bool sameStage = sameType && shown->m_iMapIndex == m_iMapIndex;
        if (team.m_iMapType == m_iMapType && team.m_iMapIndex == m_iMapIndex) {
            if (sameStage) {
                anchor = shown;
                // The first shown team of the same stage is wanted, so the search ends here.
                break;
            }
        } else if (team.m_iMapType != m_iMapType || sameType) {
            // No break, so the last match counts: the last team of the kind for a team of another
            // stage, or the last shown team for one of another kind.
            anchor = shown;
        }
    }
    if (anchor) {
        entry.GetNode().SetSiblingIndex(anchor->GetNode().SiblingIndex());
    }
    // Filled before it is shown, so that a reused entry does not appear with its former team.
    entry.SetData(team);
    entry.Show();
}

void TeamView::DeleteTeamEvent(int teamId) {
    if (TemplateTeam* entry = FindTeam(teamId)) {
        // The entry is hidden and not removed, which lets GetTemplateTeam hand it out for a later
        // team.
        entry->Hide();
    }
}

void TeamView::UpdateMapEvent(int teamId, int mapType, int mapIdx) {
    if (TemplateTeam* entry = FindTeam(teamId)) {
        // Changes the entry where it stands; only a full list reply or an added team affects the
        // order.
        entry->UpdateMapPoint(mapType, mapIdx);
    }
}

void TeamView::UpdateTeamEvent(int teamId, const std::string& name,
                               const std::vector<int32_t>& ids) {
    if (TemplateTeam* entry = FindTeam(teamId)) {
        entry->UpdateTeamInfo(name, ids);
    }
}

}  // namespace lodestep
