/*
 * Opens dialogs, award lists, tips, masks and mode messages, mostly through PopUIManager, and
 * checks them by what a player sees and presses. The fixture supplies tiny tables and icons; a
 * test then opens a pop-up, taps a node by its path or presses a key, and reads back texts, sizes
 * or m_answers, where the callbacks made by Note() write in the order they run. Tips live by time,
 * so the tests on them depend on the sum of their waits.
 */
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTree.h"
#include "support/InjectedInput.h"
#include "ui/GUIManager.h"
#include "ui/PopUIManager.h"
#include "ui/ScratchContent.h"
#include "ui/UiComponents.h"
#include "ui/popups/DialogPopView.h"
#include "ui/popups/MessagePopViews.h"

namespace lodestep {
namespace {

const std::string kDialog = "DialogPopView/Img_Bg/";
// Stops short of the slot's number, which counts from 1: kAwards + "4" is the fourth award.
const std::string kAwards = kDialog + "Node/Obj_Award/Img_Award";
constexpr const char* kDisc =
    R"(<svg width="64" height="64"><circle cx="32" cy="32" r="30" fill="#e0b040"/></svg>)";

class PopUpTest : public ScratchContent {
protected:
    PopUpTest() {
        // Id 100 can be found as a prop and 200 as an item; an id in neither table, such as 999,
        // is reported as a problem.
        m_tables.Set("PropConfig", R"(<PropDesc id="100" res="ore"/>)");
        m_tables.Set("ItemConfig", R"(<ItemDesc id="200" strId="key" res="key"/>)");
        // The fixture's copied folders do not include UI/Atlas, so the icons these tests need are
        // all drawn here as the same disc.
        for (const char* sprite : {"Prop/gold", "Prop/exp", "Prop/ore", "Item/key", "Head/miner"}) {
            Add(fmt::format("UI/Atlas/{}.svg", sprite), kDisc);
        }
    }

    // Makes a callback that adds its mark and the first argument's text: Note("sure") given {1}
    // adds "sure1". Given no arguments, as by the mode message further down, it adds the bare
    // mark. The mark is copied, but the fixture is captured by pointer and must outlive the
    // callback.
    auto Note(std::string mark) {
        return [this, mark](const Args& args) { m_answers += mark + args[0].Text(); };
    }
    static float DialogHeight() { return At("DialogPopView/Img_Bg").Size().y; }

    static std::vector<std::string> FloatingTips() {
        std::vector<std::string> tips;
        // There are five labels, and the result follows their numbers, not the age of the tips.
        for (int i = 1; i <= 5; ++i) {
            if (const std::string path = fmt::format("FloatPopView/Img_Text{}/Text", i);
                IsVisible(path)) {
                tips.push_back(TextAt(path));
            }
        }
        return tips;
    }

    // What lies behind a tip's middle shows through its plate, as a share: the product of what each
    // picture there lets through.
    static float SeenThroughTip() {
        const Node& tip = At("FloatPopView/Img_Text1");
        // The tip moves as it rises, so its middle is worked out in world space at each call.
        const Vector2 middle = tip.LocalToWorld().Point(tip.LocalRect().Center());
        float through = 1;
        for (const Handle<Image>& image : tip.GetComponentsInChildren<Image>()) {
            if (image->IsRunning() && ContainsScreenPoint(image->GetNode(), middle)) {
                // A picture of alpha 0.9 lets 0.1 through; with one of 0.5 over the same point
                // 0.05 is left. With no picture there the result stays 1.
                through *= 1 - image->GetColor().a;
            }
        }
        return through;
    }

    PopUIManager& m_popUps = PopUIManager::Instance();
    std::string m_answers;
};

TEST_F(PopUpTest, ADialogWithOneButtonCentresItAndTheNextHasBothAgain) {
    m_popUps.ShowDialog("还差 {0} 枚金币。", Note("sure"), {30});
    Screenshot("dialog-one-button");
    EXPECT_EQ(TextAt(kDialog + "Node/Txt_Content"), "还差 30 枚金币。");
    EXPECT_EQ(TextAt(kDialog + "Btn_Sure/Text"), UIHelper::GetLanguageText("SureChange"));
    EXPECT_EQ(At(kDialog + "Btn_Sure").LocalPosition().x, 0);
    EXPECT_EQ(DialogHeight(), 330);
    // Opened while the first is still up, so it takes its place and its callbacks. The cancel
    // callback given here has no button to run it.
    m_popUps.ShowDialog("replaces it", nullptr, Note("unreachable"));
    EXPECT_FALSE(IsVisible(kDialog + "Btn_Cancel")) << "a replacing dialog keeps the layout";
    Tap(kDialog + "Btn_Sure");

    m_popUps.ShowDialog("ExitGame", Note("sure"), {1}, Note("cancel"), {2});
    Screenshot("dialog-two-buttons");
    // With both buttons the main one moves aside from the centre, where x was 0.
    EXPECT_EQ(At(kDialog + "Btn_Sure").LocalPosition().x, 170);
    Tap(kDialog + "Btn_Cancel");
    // The first dialog's "sure" is missing because it was replaced before its button was tapped.
    EXPECT_EQ(m_answers, "cancel2");
    EXPECT_FALSE(IsVisible("DialogPopView"));
}

// Return presses the main button of any dialog, F only that of a speaker's, which ends a talk; an F
// that a dialog does not answer goes no further.
TEST_F(PopUpTest, ReturnAndTheTalkKeyPressTheMainButton) {
    // Returns whether the key still counts as pressed after a frame, which means that no dialog
    // took it.
    const auto stroke = [this](Key key) {
        PostKeyStroke(key);
        Step();
        return Input::KeyPressed(key);
    };
    m_popUps.ShowDialog("ExitGame", Note("sure"), {1}, Note("cancel"), {2});
    // False though the dialog does nothing with F: the key stops at the dialog all the same.
    EXPECT_FALSE(stroke(Key::F));
    EXPECT_TRUE(IsVisible("DialogPopView"));
    EXPECT_EQ(TextAt(kDialog + "Btn_Sure/Key/Text"), "Enter");
    stroke(Key::Return);
    EXPECT_EQ(m_answers, "sure1");
    EXPECT_FALSE(IsVisible("DialogPopView"));
    EXPECT_TRUE(stroke(Key::Return)) << "no dialog takes it now";

    // The last two arguments give a speaker, which is what makes F answer here.
    m_popUps.ShowTask(
        "一句话", "接受任务", [this](const Args&) { m_answers += "task"; }, "miner", "铁匠大锤");
    stroke(Key::F);
    EXPECT_EQ(m_answers, "sure1task");
    EXPECT_FALSE(IsVisible("DialogPopView"));
}

TEST_F(PopUpTest, ACallbackMayOpenTheNextPopUpAndStillReadItsArguments) {
    const auto chain = [this](const Args& args) {
        // Opens the next dialog before reading its own argument, so args must still hold "a"
        // although the pop-up has been given {"b"}.
        m_popUps.ShowDialog("second", nullptr, Args(), Note("second"), {"b"});
        m_answers += args[0].Text();
    };
    m_popUps.ShowDialog("first", nullptr, Args(), chain, {"a"});
    // Escape counts as the cancel button, so it runs chain.
    PressEscape();
    EXPECT_EQ(TextAt(kDialog + "Node/Txt_Content"), "second");
    PressEscape();
    EXPECT_EQ(m_answers, "asecondb");

    m_popUps.ShowMode("first",
                      [this](const Args& args) {
                          m_popUps.ShowMode("second", nullptr, {"d"}, {});
                          // Assigns rather than appends, so the answers of the dialogs above are
                          // dropped and "c" stands alone.
                          m_answers = args[0].Text();
                      },
                      {"c"}, {});
    Tap("ModePopView/Btn_Sure");
    EXPECT_EQ(m_answers, "c");
    // The press that closes the first message must not close the second, which its callback has
    // just opened under the same view.
    EXPECT_TRUE(IsVisible("ModePopView"));
}

TEST_F(PopUpTest, AButtonMayDestroyItsOwnDialog) {
    m_popUps.ShowDialog("reset", [] {
        // Destroys the dialog whose button is being handled; nothing after the callback may touch
        // the old view, and the new dialog must stay open.
        Views().Release();
        PopUIManager::Instance().ShowDialog("afresh", nullptr);
    });
    Tap(kDialog + "Btn_Sure");
    EXPECT_EQ(TextAt(kDialog + "Node/Txt_Content"), "afresh");
}

TEST_F(PopUpTest, AwardsSkipWhatHasNoIconAndKeepAmountsWithTheirIcons) {
    m_popUps.ShowAward("领取", {{2, 5}, {1, 1200}, {6, 0}, {6, 45}},
                       {{999, 3}, {200, 2}, {100, -1}}, "奖励");
    Screenshot("award");
    // Of seven awards three remain: the amounts 0 and -1 are dropped, as are ids 2 and 999. The
    // slots close up, so 1200, 45 and 2 take slots 1 to 3.
    const std::pair<const char*, const char*> expected[] = {
        {"gold", "1200"}, {"exp", "45"}, {"key", "2"}};
    for (int slot = 1; const auto& [icon, amount] : expected) {
        const std::string path = kAwards + std::to_string(slot++);
        EXPECT_EQ(At<Image>(path + "/Image").SpriteName(), icon);
        EXPECT_EQ(TextAt(path + "/Text"), amount);
    }
    EXPECT_FALSE(IsVisible(kAwards + "4"));
    TakeProblems();  // the tables report the ids they lack
}

TEST_F(PopUpTest, TheDialogGrowsWithItsTextAndItsRowsOfAwards) {
    const std::string speech =
        "矿洞深处传来了奇怪的声响。请你带上这盏灯下去看看，回来时别忘了告诉我下面的情形，我会备好谢"
        "礼等你。";
    // Pairs of an award count and the rows it takes: six still fit in one row, and the seventh
    // starts another.
    for (const auto& [awards, rows] : {std::pair(6, 1), {7, 2}, {11, 2}}) {
        m_popUps.ShowTask(speech, "接受", nullptr, {}, std::vector<CPropInfo>(awards, {100, 3}),
                          "miner", "老矿工");
        const float text = At(kDialog + "Node/Txt_Content").Size().y;
        EXPECT_GT(text, 60);
        // Each row adds 94 to the text's height, and the rest of the dialog takes 214: seven
        // awards give the text plus 402. The dialogs replace one another without being closed, so
        // the height must be worked out afresh.
        EXPECT_FLOAT_EQ(DialogHeight(), text + rows * 94 + 214);
    }
    Screenshot("task");
    EXPECT_TRUE(IsVisible(kAwards + "10"));
    EXPECT_EQ(TextAt(kDialog + "Txt_Name"), "老矿工");
    EXPECT_FALSE(IsVisible(kDialog + "Txt_Title"));
}

TEST_F(PopUpTest, TipsStartOneByOneAndWaitForAFreeLabel) {
    for (int i = 1; i <= 10; ++i) {
        m_popUps.ShowFloat("获得了第 {0} 块矿石", {i});
    }
    Wait(0.3);
    // All ten were asked for at once, yet after 0.3 s one is up, and after 0.9 s three.
    EXPECT_THAT(FloatingTips(), testing::ElementsAre("获得了第 1 块矿石"));
    const Vector3 risen = At("FloatPopView/Img_Text1").Position();
    Wait(0.6);
    Screenshot("float");
    EXPECT_EQ(FloatingTips().size(), 3u);
    EXPECT_GT(At("FloatPopView/Img_Text1").Position().y, risen.y);
    // Escape must not end the tips; the later ones still come.
    PressEscape();
    Wait(3.2);
    // The tenth has had to wait, since there are five labels; it shows 4.1 s after the start.
    EXPECT_THAT(FloatingTips(), testing::Contains("获得了第 10 块矿石"));
    Wait(2);
    EXPECT_FALSE(IsVisible("FloatPopView"));
    // The first and fifth labels have risen and been put back, so they lie at the same place
    // again.
    EXPECT_EQ(At("FloatPopView/Img_Text1").Position(), At("FloatPopView/Img_Text5").Position());
}

// A tip fades as it rises, but its plate hides the pictures behind it while it is read.
TEST_F(PopUpTest, ATipsPlateHidesWhatIsBehindItWhileItIsRead) {
    m_popUps.ShowFloat("遗迹能量不足");
    Wait(0.1);
    EXPECT_LT(SeenThroughTip(), 0.05f);
    Wait(0.6);
    // Now 0.7 s after the start; within another second the tip has gone.
    EXPECT_LT(SeenThroughTip(), 0.25f) << "nearly half way";
    Wait(1);
    EXPECT_THAT(FloatingTips(), testing::IsEmpty());
}

TEST_F(PopUpTest, ATipThatArrivesAsTheLastOneEndsIsNotStranded) {
    // One of these frames is the one in which the first tip ends.
    for (int frames = 88; frames <= 96; ++frames) {
        m_popUps.ShowFloat("first");
        Wait(frames * Application::kUsualFrame);
        m_popUps.ShowFloat("second");
        Wait(0.2);
        EXPECT_THAT(FloatingTips(), testing::ElementsAre("second")) << frames;
        // Lets the second tip end too, so that the next round starts with no tip showing.
        Wait(2);
    }
}

TEST_F(PopUpTest, AMaskClosesOnAnyClickButAModeMessageBlocksEscape) {
    m_popUps.ShowMask("矿车正在维修，请稍后再来。");
    Screenshot("mask");
    m_popUps.ShowMode("与服务器的连接已断开，请重新登录。", Note("sure"));
    PressEscape();
    PressEscape();
    // The mode message lies over the mask and takes this click; the same tap closes the mask once
    // the message is gone.
    TapAt({20, 20});
    EXPECT_TRUE(IsVisible("MaskPopView"));
    Screenshot("mode");
    Tap("ModePopView/Btn_Sure");
    EXPECT_EQ(m_answers, "sure");
    TapAt({20, 20});
    EXPECT_FALSE(IsVisible("MaskPopView"));
    // Return takes it away as a click does.
    m_popUps.ShowMask("矿车正在维修，请稍后再来。");
    PressKey(Key::Return);
    EXPECT_FALSE(IsVisible("MaskPopView"));

    SendLogicEventForce<HoldPopView>(LogicEventType::PopHold, {"正在连接……"});
    // The hold message stays up on Escape, as the mode message does.
    PressEscape();
    Screenshot("hold");
    EXPECT_TRUE(IsVisible("HoldPopView/LabContent"));
}

TEST_F(PopUpTest, TooFewArgumentsHideThePopUp) {
    // Sent as bare events because the manager's own calls would fill in the arguments. The forced
    // event opens the view, which must then report the lack and hide itself.
    SendLogicEventForce<DialogPopView>(LogicEventType::PopDialog, {"text"});
    SendLogicEventForce<ModePopView>(LogicEventType::PopMode);
    EXPECT_EQ(TakeProblems(), "DialogPopView params error...\nModePopView params error...\n");
    EXPECT_FALSE(IsVisible("DialogPopView"));
    EXPECT_FALSE(IsVisible("ModePopView"));
}

TEST_F(PopUpTest, ATipSentToItsIdOpensBeforeAnythingUsedItsClass) {
    // Registers the view classes, so that the id alone is enough to open the tip.
    RegisterUiComponents();
    SendLogicEventForce(ViewId::FloatPopView, LogicEventType::PopFloat, {"获得诅咒:重负"});
    Wait(0.3);
    EXPECT_EQ(FloatingTips(), std::vector<std::string>{"获得诅咒:重负"});
}

}  // namespace
}  // namespace lodestep
