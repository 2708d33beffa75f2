#include "SocialFixture.h"
#include "content/tables/DataManager.h"
#include "content/tables/room/NpcDesc.h"
#include "screens/social/talk/TalkView.h"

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
    void Next() { Tap("TalkView/Btn_Hide"); }
};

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

TEST_F(TalkViewTest, ALongLineGrowsItsBubble) {
    m_tables.Add("NpcTalkConfig", R"(<NpcTalkDesc id="9000" idx="1" speaker="npc" desc=")" +
                                      std::string(200, 'w') + R"("/>)");
    Talk(9000, kElder);
    Step();
    const float text = At("TalkView/Img_Bg/Txt_Desc").Size().y;
    ASSERT_GT(text, 90);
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
    Next();
    EXPECT_FALSE(Views().IsViewEnabled(ViewId::TalkView));
}

TEST_F(TalkViewTest, ADialogueWithoutLinesOrIdClosesAtOnce) {
    Talk(0, kPrisoner);
    Step();
    EXPECT_FALSE(Views().IsViewEnabled(ViewId::TalkView));
    Talk(12345, kPrisoner);
    Step();
    EXPECT_FALSE(Views().IsViewEnabled(ViewId::TalkView));
}

}  // namespace
}  // namespace lodestep
