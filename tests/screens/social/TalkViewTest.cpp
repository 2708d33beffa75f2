/*
 * Drives the talk screen with the events that open it and reads back which bubble, name and text
 * it shows. Talk starts a dialogue by its id, Remark shows an NPC's own description rows, and
 * Offer selects an NPC with a task before ShowTaskDesc asks the screen to talk about it. Next then
 * steps through the lines. It waits before each press because the screen ignores a press that
 * comes too soon after a line appears, and some cases press early on purpose to check that.
 */
#include "SocialFixture.h"
#include "content/tables/DataManager.h"
#include "content/tables/progress/TaskDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "presentation/BattleData.h"
#include "presentation/objects/figures/Npc.h"
#include "screens/social/talk/TalkView.h"
#include "support/InjectedInput.h"

namespace lodestep {
namespace {

constexpr int kRescueDialogue = 40011;
constexpr int kPrisoner = 6;
constexpr int kElder = 1;

class TalkViewTest : public SocialFixture {
protected:
    static void Talk(int dialogue, int npc) {
        SendLogicEventForce(ViewId::TalkView, LogicEventType::GameNpcDialogue, {dialogue, npc});
    }
    static void Remark(int npc) {
        std::vector<const NpcDesc*> rows;
        for (const NpcDesc* row : *DataManager::Instance().NpcContainer().GetNpcDescListById(npc)) {
            rows.push_back(row);
        }
        SendLogicEventForce(ViewId::TalkView, LogicEventType::ShowTalkDesc, {rows});
    }
    // As a player reads: a moment on the line, then the press that goes on.
    void Next() {
        // Shorter waits do not do: a press 0.2 s after a line appeared is ignored in the
        // fast-press test, and Next would then leave the same line on show.
        Wait(0.35);
        Tap("TalkView/Btn_Hide");
    }

    // Selects an NPC that offers the task, as walking up to it does.
    TaskPtr Offer(eTaskType type, int id, eTaskStatus status) {
        Npc& npc = Node::Create("Npc").AddComponent<Npc>();
        // Disabled, the component serves here as a plain holder of its type and its task list.
        npc.SetEnabled(false);
        npc.m_eType = eBattleObjType::NPC;
        // The lookup's result goes into the task as it is, so an id that the tables lack, such as
        // 999 below, still reaches the screen as an offered task.
        const TaskDesc* row =
            DataManager::Instance().TaskContainer().GetTaskDescById(static_cast<int>(type), id);
        TaskPtr task = std::make_shared<TaskData>(TaskData{type, id, status, 0, row});
        npc.m_listTaskData = {task};
        BattleData::Instance().m_CurrentSelectObj = npc;
        return task;
    }
    // The selected NPC is kept in the BattleData singleton, so the instance goes with the test
    // that selected it.
    ~TalkViewTest() override { BattleData::DestroyInstance(); }
};

TEST_F(TalkViewTest, ATaskDialogueEndsInTheTaskDialog) {
    Offer(eTaskType::Main, 1, eTaskStatus::NotAccepted);
    SendLogicEventForce(ViewId::TalkView, LogicEventType::ShowTaskDesc);
    Step();
    EXPECT_EQ(TextAt("TalkView/Img_Bg/Txt_Name"), "老矿长");
    Next();
    EXPECT_TRUE(IsVisible("TalkView/Img_SelfBg"));
    Next();
    // The third press ends the main task's dialogue and brings up the dialog; the branch task's
    // dialogue below takes two.
    Next();
    EXPECT_FALSE(Views().IsViewEnabled(ViewId::TalkView));
    ASSERT_TRUE(Views().IsViewEnabled(ViewId::DialogPopView));
    EXPECT_EQ(TextAt("DialogPopView/Img_Bg/Node/Txt_Content"),
              "主线任务\n<size=26>认识了老矿长</size>\n奖励");
    EXPECT_EQ(TextAt("DialogPopView/Img_Bg/Btn_Sure/Text"), "领取奖励");

    Views().HideView(ViewId::DialogPopView);
    Offer(eTaskType::Branch, 1, eTaskStatus::NotAccepted);
    SendLogicEventForce(ViewId::TalkView, LogicEventType::ShowTaskDesc);
    Next();
    Next();
    EXPECT_EQ(TextAt("DialogPopView/Img_Bg/Btn_Sure/Text"), "接受任务");
}

// A task from the server that the tables lack is not talked about, and the screen stays usable.
TEST_F(TalkViewTest, ATaskWithoutARowIsLoggedAndSkipped) {
    Offer(eTaskType::Main, 999, eTaskStatus::NotAccepted);
    SendLogicEventForce(ViewId::TalkView, LogicEventType::ShowTaskDesc);
    Step();
    EXPECT_FALSE(Views().IsViewEnabled(ViewId::TalkView));
    EXPECT_FALSE(Views().IsViewEnabled(ViewId::DialogPopView));
    EXPECT_THAT(TakeProblems(), testing::HasSubstr("has no row"));

    // The skipped task must leave no state behind that would stop an ordinary dialogue from
    // opening.
    Talk(kRescueDialogue, kPrisoner);
    Step();
    EXPECT_EQ(TextAt("TalkView/Img_Bg/Txt_Name"), "被困的学徒");
}

TEST_F(TalkViewTest, APlainDialogueAlternatesTheBubblesAndClosesAfterItsLastLine) {
    Talk(kRescueDialogue, kPrisoner);
    Step();
    EXPECT_TRUE(IsVisible("TalkView/Img_Bg"));
    EXPECT_EQ(TextAt("TalkView/Img_Bg/Txt_Name"), "被困的学徒");
    EXPECT_EQ(TextAt("TalkView/Img_Bg/Txt_Desc"), "得救了！我还以为再也见不到太阳了。");
    Screenshot("talk_npc");

    Next();
    EXPECT_FALSE(IsVisible("TalkView/Img_Bg"));
    EXPECT_EQ(TextAt("TalkView/Img_SelfBg/Img_NameBg/Txt_Name"), "小石头");
    EXPECT_EQ(At("TalkView/Img_SelfBg").Size().y, 134);
    Screenshot("talk_self");

    Next();
    EXPECT_EQ(TextAt("TalkView/Img_Bg/Txt_Name"), "被困的学徒");
    Next();
    EXPECT_FALSE(Views().IsViewEnabled(ViewId::TalkView));
}

// Two fast presses, a click or Return, show the next line and leave it on show: the second does
// not skip the line that the first brought up.
TEST_F(TalkViewTest, AFastSecondPressLeavesTheLineThatHasJustAppeared) {
    Talk(kRescueDialogue, kPrisoner);
    Step();
    // No time has passed for reading since the talk opened, so this press has to be ignored.
    Tap("TalkView/Btn_Hide");
    EXPECT_TRUE(IsVisible("TalkView/Img_Bg"))
        << "the press that opened the talk skipped its first line";
    Next();
    ASSERT_TRUE(IsVisible("TalkView/Img_SelfBg"));
    Wait(0.2);
    Tap("TalkView/Btn_Hide");
    EXPECT_TRUE(IsVisible("TalkView/Img_SelfBg"))
        << "a fast second click skipped the player's line";
    // Together with the 0.2 s above this makes 0.35 s since the player's line appeared. The press
    // that was ignored in between must not start the wait over, or the Return below would be
    // ignored too.
    Wait(0.15);
    PostKeyStroke(Key::Return);
    Step();
    ASSERT_TRUE(IsVisible("TalkView/Img_Bg"));
    EXPECT_EQ(TextAt("TalkView/Img_Bg/Txt_Desc"), "嗯！回头到铁匠铺来，我让师傅好好谢你。");
    Wait(0.2);
    PostKeyStroke(Key::Return);
    Step();
    EXPECT_TRUE(Views().IsViewEnabled(ViewId::TalkView))
        << "a fast second Return ended the talk unread";
}

TEST_F(TalkViewTest, ALongLineGrowsItsBubble) {
    // The row is added under an id of its own before Talk looks it up, with a text long enough to
    // outgrow the bubble's usual height.
    m_tables.Add("NpcTalkConfig", R"(<NpcTalkDesc id="9000" idx="1" speaker="npc" desc=")" +
                                      std::string(200, 'w') + R"("/>)");
    Talk(9000, kElder);
    Step();
    const float text = At("TalkView/Img_Bg/Txt_Desc").Size().y;
    // Guards the sum below, which holds only for a text higher than 90.
    ASSERT_GT(text, 90);
    // The bubble is 276 high for a text of up to 90 and grows by the excess: a text of 150 would
    // give 60 + 276 = 336.
    EXPECT_FLOAT_EQ(At("TalkView/Img_Bg").Size().y, text - 90 + 276);
}

// Escape ends the dialogue: what is said next does not lead back into it.
TEST_F(TalkViewTest, EscapeMidDialogueDropsItsLines) {
    Talk(kRescueDialogue, kPrisoner);
    Step();
    Next();
    PressEscape();
    EXPECT_FALSE(Views().IsViewEnabled(ViewId::TalkView));

    Remark(kElder);
    Step();
    EXPECT_EQ(TextAt("TalkView/Img_Bg/Txt_Name"), "老矿长");
    // The dropped dialogue still had its third line to come. Had it been kept, this press would
    // show that line instead of closing the screen.
    Next();
    EXPECT_FALSE(Views().IsViewEnabled(ViewId::TalkView));
}

TEST_F(TalkViewTest, ADialogueWithoutLinesOrIdClosesAtOnce) {
    Talk(0, kPrisoner);
    Step();
    EXPECT_FALSE(Views().IsViewEnabled(ViewId::TalkView));
    // Unlike 0, this is a usable id, but the tables hold no lines for it; both cases must end with
    // the screen closed.
    Talk(12345, kPrisoner);
    Step();
    EXPECT_FALSE(Views().IsViewEnabled(ViewId::TalkView));
}

}  // namespace
}  // namespace lodestep
