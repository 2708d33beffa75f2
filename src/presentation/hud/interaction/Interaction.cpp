/*
 * Turns a press of the interact button, by pointer or by key, into the action that fits the
 * selected object in `BattleData`. The object's class or type picks the branch, which sends a
 * request, raises an event or opens a view. An NPC and the lobby door keep their prompt; the other
 * objects are then popped from `Prompts`, which moves the selection on to the next one. The task
 * effect goes off at the start of each press, and only handing in a task puts it back.
 */
#include "presentation/hud/interaction/Interaction.h"

#include <algorithm>

#include "content/AudioManager.h"
#include "content/tables/room/NpcDesc.h"
#include "content/tables/room/SceneObjectDesc.h"
#include "core/CommonDefine.h"
#include "engine/input/Input.h"
#include "engine/widgets/pointer/HitTest.h"
#include "net/NetLogicManager.h"
#include "presentation/BattleData.h"
#include "presentation/hud/controls/ActionButtons.h"
#include "presentation/hud/controls/TaskList.h"
#include "presentation/hud/interaction/Prompts.h"
#include "presentation/hud/status/BufferIcons.h"
#include "presentation/objects/BattleObjPool.h"
#include "presentation/objects/ViewParts.h"
#include "presentation/objects/figures/Npc.h"
#include "presentation/objects/props/Item.h"
#include "presentation/objects/props/SceneObj.h"
#include "services/guide/GuideManager.h"
#include "services/logic/BattleNetLogic.h"
#include "services/stores/TaskManager.h"
#include "ui/GUIManager.h"

namespace lodestep {

namespace {

// As the button's cap names it where the pick-up key does not do the same.
constexpr Key kInteractKey = Key::F;

// The row itself no longer counts as before, and outside guide mode the guide id plays no part.
bool IsTutorialBefore(int row) {
    return CommonDefine::IsGuideMode && GuideManager::Instance().m_iGuideId < row;
}

void Take(const Item& item) {
    if (item.m_bIsGood) {
        NetLogic<BattleNetLogic>().RequestBuyShopGoods(item.m_iEntityID);
    } else {
        NetLogic<BattleNetLogic>().PickUpItem(item.m_iEntityID);
    }
}

// A row can name these screens and no others.
void OpenScreenOf(const Npc& npc) {
    // A name that is in neither list below opens nothing: both loops simply run out.
    const ViewId named(npc.m_desc->m_dialogue);
    if (named == ViewId::MailView) {
        EnableSprite(npc.m_spHaveMail, false);
    }
    // These two are handed the NPC's own rows by an event, while the screens of the second loop
    // open without any data.
    for (const ViewId screen : {ViewId::UpgradeView, ViewId::ShopUpgradeView}) {
        if (screen == named) {
            SendLogicEventForce(screen, LogicEventType::ShowUpgradeView, {npc.m_listDesc});
        }
    }
    for (const ViewId screen : {ViewId::ComputerView, ViewId::MailView, ViewId::RelicView}) {
        if (screen == named) {
            GUIManager::Instance().ShowView(screen);
        }
    }
}

// The task that the player is walking to, if this NPC has it; without such a task, its first.
TaskPtr TaskToHandIn(const Npc& npc) {
    // With task 7 wanted, an NPC that holds 5 and 7 gives 7, and one that holds only 5 gives null,
    // not 5. With nothing wanted, both give 5. An empty list gives null.
    const TaskPtr& wanted = BattleData::Instance().m_taskDateCurrent;
    const auto found =
        std::find_if(npc.m_listTaskData.begin(), npc.m_listTaskData.end(),
                     [&](const TaskPtr& task) { return !wanted || task->m_id == wanted->m_id; });
    return found != npc.m_listTaskData.end() ? *found : nullptr;
}

}  // namespace

Interaction::Interaction(BattleView& hud, Prompts& prompts, ActionButtons& actions, TaskList& tasks,
                         BufferIcons& buffs)
    : HudPart(hud), m_prompts(prompts), m_actions(actions), m_tasks(tasks), m_buffs(buffs) {
    hud.OnPress("Bottom_Right/Btn_Interact", [this] { OnBtnInteractClick(); });
}

void Interaction::Update() {
    // The key is tested first, so the search for the topmost graphic runs only in a frame with a
    // press.
    if (Input::KeyPressed(kInteractKey) && IsWithinReach()) {
        // The talk that it opens must not hear the same press.
        Input::TakeKeyPress(kInteractKey);
        OnBtnInteractClick();
    }
}

// Shown, and not covered by a screen or a dialogue.
bool Interaction::IsWithinReach() const {
    // An empty handle must end here, before the button's geometry is read.
    if (!m_button || !m_button->ActiveInScene()) {
        return false;
    }
    // Only the centre of the button is probed. The topmost graphic there has to belong to the
    // button; one from elsewhere counts as cover, and finding none counts as out of reach.
    const Handle<Graphic> top =
        TopGraphicAt(m_button->LocalToWorld().Point(m_button->LocalRect().Center()));
    return top && top->GetNode().IsWithin(*m_button);
}

void Interaction::OnBtnInteractClick() {
    m_tasks.SetCurrentTaskEffect(false);
    AudioManager::Instance().Play2DSound("click");
    // Kept in a local handle because the action below may already move the selection on, and `Pop`
    // must still be told which object was used.
    const Handle<BattleObj> selected = BattleData::Instance().m_CurrentSelectObj;
    if (!selected) {
        return;
    }
    // Returns before `Pop`, so the NPC stays selected and can be addressed again with the next
    // press.
    if (const Handle<Npc> npc = selected.As<Npc>()) {
        SelectNPC(*npc);
        return;
    }
    if (const Handle<SceneObj> object = selected.As<SceneObj>()) {
        if (SelectSceneObj(*object)) {
            return;
        }
    } else if (const Handle<Item> item = selected.As<Item>()) {
        Take(*item);
    } else if (selected->m_eType == eBattleObjType::CHEST ||
               selected->m_eType == eBattleObjType::DOOR) {
        SendLogicEvent(LogicEventType::UseItem);
    }
    // Reached by every object that did not return above, even one of a kind for which no branch
    // did anything.
    m_prompts.Pop(selected.Get());
}

bool Interaction::SelectSceneObj(const SceneObj& object) {
    switch (object.Type()) {
        case eSceneObjectType::Altar:
            GUIManager::Instance().ShowView(ViewId::PrayView);
            break;
        case eSceneObjectType::LobbyDoor:
            m_actions.StopSteering();
            GUIManager::Instance().ShowView(ViewId::SelectWorldView);
            // True makes the caller skip `Pop`, so the door can be used again without stepping
            // away first.
            return true;
        case eSceneObjectType::Portal:
            UsePortal();
            break;
        case eSceneObjectType::Bubble:
            NetLogic<BattleNetLogic>().BubbleFlowerInteract(object.m_iEntityID);
            break;
        default:
            SendLogicEvent(LogicEventType::UseItem);
    }
    return false;
}

void Interaction::UsePortal() {
    // The tutorial's portal leaves the scene instead of going on to another, so no buffs are saved
    // on this path.
    if (BattleData::Instance().IsTutorialDungeon()) {
        BattleObjPool::ClearPool();
        NetLogic<BattleNetLogic>().CSReqLeaveScene();
    } else {
        // Saved before the request goes out, while the icons of this HUD still hold the time left.
        m_buffs.GoNextSaveData();
        NetLogic<BattleNetLogic>().RequestSceneUsePortal();
    }
}

// The first case that fits wins. Before the town arrival row the tutorial's dialogue replaces
// everything else; after it, tasks go before talk, and talk before services. An NPC with both
// tasks and talk therefore talks only once its task list is empty, and one that fits no case gives
// no answer.
void Interaction::SelectNPC(Npc& npc) {
    if (IsTutorialBefore(GuideRow::kTownArrival)) {
        SendLogicEventForce(ViewId::GuideView, LogicEventType::ShowGuide, {"active_dialogue"});
    } else if (!npc.m_listTaskData.empty()) {
        HandInTask(npc);
    } else if (npc.m_desc->m_isTalk) {
        SendLogicEventForce(ViewId::TalkView, LogicEventType::ShowTalkDesc, {npc.m_listDesc});
    } else if (!npc.IsStillForTutorial()) {
        AskForService(npc);
    }
}

void Interaction::AskForService(Npc& npc) {
    m_actions.StopSteering();
    if (InTown()) {
        OpenScreenOf(npc);
    } else {
        SendLogicEventForce(ViewId::TalkView, LogicEventType::GameNpcDialogue,
                            {npc.m_iTalkId, npc.m_iTemplateID});
        // Cleared only by the dialogue outside town; the screens in town leave it as it is.
        npc.m_bCanTalk = false;
    }
}

void Interaction::HandInTask(Npc& npc) {
    const TaskPtr task = TaskToHandIn(npc);
    if (task && task->m_iTaskType == eTaskType::Daily) {
        // `task` is a pointer of its own and not a reference into the list, so the list can shift
        // its elements while they are compared with it.
        std::erase(npc.m_listTaskData, task);
        m_tasks.AcceptDailyTasks();
    } else if (task) {
        SendLogicEventForce(ViewId::TalkView, LogicEventType::ShowTaskDesc);
    }
    // Runs even when no task matched, and so undoes the switching off at the start of the press.
    m_tasks.SetCurrentTaskEffect(true);
}

}  // namespace lodestep
