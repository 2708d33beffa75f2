// The boot of the whole client, against a web server and a login server that the test controls.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "app/Client.h"
#include "app/ClientOptions.h"
#include "app/GameMain.h"
#include "app/boot/BootSettings.h"
#include "app/states/GameStart.h"
#include "content/tables/settings/ClientDesc.h"
#include "core/CommonDefine.h"
#include "core/Debuger.h"
#include "core/GamePlayer.h"
#include "core/settings/PlayerPrefsManager.h"
#include "engine/base/Strings.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/platform/Md5.h"
#include "engine/platform/UserData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "support/CaughtFailures.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedServer.h"
#include "support/TempFolder.h"
#include "ui/GUIManager.h"
#include "ui/UIHelper.h"

namespace lodestep {

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string VersionFile(std::string_view version, std::string_view more = "InMaintenance='false'") {
    return fmt::format(
        "<VersionConfig><VersionDesc Version='{}' ForceUpdate='true' ShowNotice='false' "
        "ScreenTimeOut='true' {}/></VersionConfig>",
        version, more);
}

class Boot : public testing::Test {
protected:
    Boot() { Publish(VersionFile("1.0.0")); }
    ~Boot() override {
        m_client.reset();
        Browser::Replace({});
        Assets::SetFolder(Assets::DefaultFolder());
        UserData::Reset();
    }

    void Publish(std::string text) { m_web.Serve("/version", std::move(text)); }
    void Launch() {
        m_options.m_DataFolder = m_folder.Path() / "data";
        m_options.m_LoginPort = m_login.Address().port;
        m_options.m_VersionUrl = m_web.Url("/version");
        m_client.emplace(m_options, ApplicationOptions{.headless = true});
    }
    void Await(const std::function<bool()>& condition) {
        const bool held = Eventually([&] {
            m_client->App().Step();
            m_login.Poll();
            return condition();
        });
        if (!held) {
            throw std::runtime_error("waited in vain");
        }
    }
    static Handle<Node> Shown(std::string_view path) {
        const Handle<Node> node = GUIManager::CanvasNode().Find(path);
        return node && node->ActiveInScene() && !node->IsDoomed() ? node : nullptr;
    }
    void AwaitShown(std::string_view path) {
        Await([path] { return static_cast<bool>(Shown(path)); });
    }
    void Click(std::string_view path) {
        AwaitShown(path);
        Shown(path)->GetComponent<Button>()->m_OnClick.Invoke();
    }
    std::string TextAt(std::string_view path) {
        AwaitShown(path);
        return Shown(path)->GetComponent<Text>()->GetText();
    }
    // A copy of the shipped content, with one file replaced, or removed when `text` is none, for
    // the next launch.
    void BreakContent(const std::string& file, const char* text) {
        m_client.reset();
        m_content.emplace();
        std::filesystem::copy(Assets::DefaultFolder(), m_content->Path(),
                              std::filesystem::copy_options::recursive);
        if (text) {
            m_content->Write("Resources/" + file, text);
        } else {
            ASSERT_TRUE(std::filesystem::remove(m_content->Path() / "Resources" / file)) << file;
        }
        m_options.m_Content = m_content->Path();
    }
    // The same with the file made into something else by `make`, which is given its path.
    void ReplaceContent(const std::string& file,
                        const std::function<void(const std::filesystem::path&)>& make) {
        BreakContent(file, nullptr);
        make(m_content->Path() / "Resources" / file);
    }
    // The same with the first match of `from` in the shipped file replaced by `to`.
    void DamageContent(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = ReadFile(Assets::DefaultFolder() / "Resources" / file).value_or("");
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << ": " << from;
        BreakContent(file, text.replace(at, from.size(), to).c_str());
    }
    // What the log holds of a start on the broken content, which is to fail.
    std::string FailedStart() {
        const LogCapture log;
        Launch();
        Await(Application::IsQuitting);
        EXPECT_TRUE(m_client->HasFailed());
        // The boot screen, built without its styles, may fail once, in the frame that ends the run,
        // but not frame after frame.
        EXPECT_LE(TakeCaughtFailures(), 1);
        m_client.reset();
        return log.Problems();
    }
    // A boot that has stopped at a failed version fetch, with nothing else under way.
    GameStart& StalledBoot() {
        Publish("");
        Launch();
        AwaitShown("InitView/Btn_Retry");
        return *GameMain::Instance().GetGameState<GameStart>();
    }

    TempFolder m_folder;
    std::optional<TempFolder> m_content;
    LoopbackHttpServer m_web;
    ScriptedServer m_login;
    ClientOptions m_options;
    std::optional<Client> m_client;
};

TEST_F(Boot, AnUnusableVersionAnswerOffersARetry) {
    m_web.Serve("/version", VersionFile("1.0.0"), 500);
    Launch();
    for (const std::string& next : {std::string("<html>"), std::string("<VersionConfig/>"),
                                    VersionFile("one"), VersionFile("1.0.0")}) {
        AwaitShown("InitView/Btn_Retry");
        EXPECT_THAT(TextAt("InitView/Txt_Tip"), HasSubstr("失败"));
        EXPECT_EQ(m_login.AcceptedCount(), 0);
        Publish(next);
        Click("InitView/Btn_Retry");
        EXPECT_FALSE(Shown("InitView/Btn_Retry"));
    }
    AwaitShown("LoginView");
    EXPECT_EQ(m_web.TakeRequests().size(), 5u);
}

TEST_F(Boot, ANewerVersionStopsItForGood) {
    std::string opened;
    Browser::Replace([&](const std::string& url) { return !(opened = url).empty(); });
    Publish(VersionFile("1.0.1"));
    Launch();
    Click("DialogPopView/Img_Bg/Btn_Sure");
    m_client->App().StepFor(1);
    m_login.Poll();
    EXPECT_THAT(opened, HasSubstr("/questionnaire"));
    EXPECT_EQ(m_login.AcceptedCount(), 0);
}

TEST_F(Boot, MaintenanceHoldsItUntilAResetFindsItOver) {
    Publish(VersionFile("1.0.0", "InMaintenance='true' MaintenanceTip='维护中'"));
    Launch();
    EXPECT_EQ(TextAt("ModePopView/Text"), "维护中");
    EXPECT_EQ(m_login.AcceptedCount(), 0);

    const GameState* before = GameMain::Instance().CurrentState();
    Publish(VersionFile("1.0.0"));
    Click("ModePopView/Btn_Sure");
    AwaitShown("LoginView");
    EXPECT_EQ(GameMain::Instance().LastGameState(), before);
    EXPECT_NE(GameMain::Instance().CurrentState(), before);
}

TEST_F(Boot, WhatAnAbandonedBootHadAskedForIsIgnored) {
    const LogCapture log;
    Launch();
    for (int frames : {1, 2, 3, 5, 20}) {
        m_client->App().StepFor(frames * Application::kUsualFrame);
        GameMain::Instance().ResetGame();
    }
    // The fetch of the abandoned boot is answered too, with a version that would stop it.
    Publish(VersionFile("9.0"));
    // Read without a further frame, in which the answer may come already.
    Await([] {
        const Handle<Node> tip = Shown("InitView/Txt_Tip");
        return tip && tip->GetComponent<Text>()->GetText().starts_with("获取版本配置");
    });
    GameMain::Instance().ReloginGame();
    AwaitShown("LoginView");
    Await([this] { return !m_web.TakeRequests().empty(); });
    m_client->App().StepFor(1);
    EXPECT_EQ(CommonDefine::NewVersion, "");
    EXPECT_EQ(log.Problems(), "");
}

TEST_F(Boot, AReloginSkipsTheVersionCheckAndAResetAfterAFailedOneDoesNot) {
    Launch();
    AwaitShown("LoginView");
    GamePlayer::SetPlayerAccount("miner");
    m_login.SetListening(false);
    m_login.HangUp();
    AwaitShown("ModePopView");
    m_web.TakeRequests();

    GameMain::Instance().ReloginGame();
    AwaitShown("DialogPopView");
    EXPECT_TRUE(m_web.TakeRequests().empty());

    m_login.SetListening(true);
    Click("DialogPopView/Img_Bg/Btn_Cancel");
    Await([this] { return !m_login.Received().empty(); });
    EXPECT_EQ(m_web.TakeRequests().size(), 1u);

    // The login server never answers.
    m_client->App().StepFor(21);
    EXPECT_THAT(TextAt("ModePopView/Text"), HasSubstr("登录超时"));
}

// Settings and a saved login that could not be read were set aside as the program opened them: the
// player is told so, with where each file went, until a click takes the message away.
TEST_F(Boot, SavedFilesThatCouldNotBeReadAreToldOf) {
    m_folder.Write("data/preferences.json", "{\"sound\": ");
    m_folder.Write("data/secrets.json", std::string(Preferences::kLargestFile + 1, ' '));
    Launch();
    EXPECT_EQ(TextAt("MaskPopView/Text"),
              "设置文件无法读取，已另存为 preferences.json.corrupt，设置恢复为默认。\n"
              "保存的登录信息无法读取，已另存为 secrets.json.corrupt，请重新登录。");
    AwaitShown("LoginView");
    ASSERT_TRUE(Shown("MaskPopView"));
    Click("MaskPopView");
    EXPECT_FALSE(Shown("MaskPopView"));
}

// Each answer of the logins asks the next question: while the boot waits for them, the answers are
// taken between frames, as they come, rather than at the next frame.
TEST_F(Boot, TheLoginsGoOnBetweenFrames) {
    Launch();
    PlayerPrefsManager::Instance().CachePlayerAccount("miner");
    // The frame in which the boot begins to connect.
    Await([] { return Application::BetweenFrames().HasListeners(); });
    EXPECT_TRUE(Eventually([this] {
        Application::BetweenFrames().Invoke();
        m_login.Poll();
        return !m_login.Received().empty();
    }));

    GameMain::Instance().ResetGame();
    EXPECT_FALSE(Application::BetweenFrames().HasListeners());
}

TEST_F(Boot, BrokenContentIsReportedAndQuits) {
    struct Case {
        const char* file;
        const char* text;
        const char* failure;
    };
    // Styles that draw on each other, found as the sheets are read, before any is needed.
    const std::string controls =
        ReadFile(Assets::DefaultFolder() / "Resources/Styles/Controls.xml").value_or("");
    const std::string pair = Replace(controls, R"(<Image name="ButtonFace")",
                                     R"(<Image name="ButtonFace" style="PrimaryButton")");
    const std::string triple = Replace(
        Replace(controls, R"(<Toggle name="TabFace")", R"(<Toggle name="TabFace" style="Compact")"),
        R"(<Style name="Compact")", R"(<Style name="Compact" style="Tab")");
    const Case cases[] = {
        {"Styles/Controls.xml", pair.c_str(),
         "Cannot start: Styles/Controls.xml:3: the styles draw on each other without end: style "
         "\"ButtonFace\" uses style \"PrimaryButton\", which uses style \"ButtonFace\""},
        {"Styles/Controls.xml", triple.c_str(),
         "Cannot start: Styles/Controls.xml:28: the styles draw on each other without end: style "
         "\"TabFace\" uses style \"Compact\", which uses style \"Tab\", which uses style "
         "\"TabFace\""},
        {"ClientConfig.xml", "broken", "Cannot start: the client configuration"},
        {"ClientConfig.xml", "<ClientConfig><ClientDesc ReleastIP='login server'/></ClientConfig>",
         "Cannot start: the client configuration is unusable: ClientConfig.xml: ReleastIP "
         "\"login server\" is no address"},
        {"Config/LevelConfig.xml", "broken", "Cannot start: LevelConfig.xml"},
        // The boot screen's own styles: without them it would stay black for good.
        {"Styles/Title.xml", "broken", "Cannot start: Styles/Title.xml:1: "},
        {"Styles/Title.xml", "<Styles/>",
         "Cannot start: UI/View/InitView.xml:1: there is no style \"LoadingScreen\""},
        // The boot screen and the first screen the player meets.
        {"UI/View/InitView.xml", nullptr,
         "Cannot start: the view InitView has no template UI/View/InitView.xml"},
        {"UI/View/LoginView.xml", nullptr,
         "Cannot start: the view LoginView has no template UI/View/LoginView.xml"},
        // The start script, which would otherwise hold the boot screen for good.
        {"Lua/Common/Main.lua", "LuaManager.HasGameStart = true\nwhile true do end",
         "Cannot start: Common/Main.lua:2: the script was stopped: it ran for more than 2 s"},
        {"Lua/Common/Main.lua", "local t = {} for i = 1, 1e10 do t[i] = i end",
         "Cannot start: Common/Main.lua:1: the script was stopped: it held more than 64 MB"},
        // The town, whose terrain is read while the tables load: without it the town is a void.
        {"Config/Map/19999.xml", "<TerrainConfig <",
         "Cannot start: Map/19999.xml, line 1: Error parsing start element tag"},
        {"Config/Map/19999.xml", nullptr, "Cannot start: Map/19999.xml is missing or empty"},
    };
    for (const auto& [file, text, failure] : cases) {
        SCOPED_TRACE(failure);
        BreakContent(file, text);
        EXPECT_THAT(FailedStart(), HasSubstr(failure));
    }
}

// A file that is there and cannot be read is told as it is, not as one that is missing.
TEST_F(Boot, ContentThatCannotBeReadIsToldAsItIs) {
    namespace fs = std::filesystem;
    using Make = void (*)(const fs::path&);
    const Make folder = [](const fs::path& file) { fs::create_directories(file / "inside"); };
    const Make pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); };
    const Make loop = [](const fs::path& file) { fs::create_symlink(file.filename(), file); };
    const std::tuple<const char*, Make, const char*> cases[] = {
        {"Config/MonsterConfig.xml", folder, "Cannot start: MonsterConfig.xml is a folder"},
        {"Config/MonsterConfig.xml", pipe, "Cannot start: MonsterConfig.xml is not a file"},
        {"Config/MonsterConfig.xml", loop,
         "Cannot start: MonsterConfig.xml cannot be read: Too many levels of symbolic links"},
        {"Config/Map/19999.xml", folder, "Cannot start: Map/19999.xml is a folder"},
        {"UI/View/LoginView.xml", pipe, "Cannot start: UI/View/LoginView.xml is not a file"},
        {"Styles/Title.xml", folder, "Cannot start: Styles/Title.xml is a folder"},
    };
    for (const auto& [file, make, failure] : cases) {
        SCOPED_TRACE(failure);
        ReplaceContent(file, make);
        EXPECT_THAT(FailedStart(), AllOf(HasSubstr(failure), Not(HasSubstr("missing"))));
    }
    // A picture is no part of the start: it is told, with the attribute that names it.
    ReplaceContent("UI/Title/Logo.svg", folder);
    const LogCapture log;
    Launch();
    AwaitShown("LoginView");
    EXPECT_THAT(log.Problems(), HasSubstr("UI/Title/Logo.svg is a folder"));
}

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    repeated.reserve(text.size() * static_cast<size_t>(times));
    for (int time = 0; time < times; ++time) {
        repeated += text;
    }
    return repeated;
}

// A mistake in the content that the game can play on with is a warning that says where it is.
TEST_F(Boot, DamagedContentIsNamed) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* warning;
    };
    std::string entities = "<!DOCTYPE LanguageConfig [<!ENTITY a0 \"矿\">";
    for (int level = 1; level <= 9; ++level) {
        entities += fmt::format("<!ENTITY a{0} \"&a{1};&a{1};&a{1};\">", level, level - 1);
    }
    entities += "]><LanguageConfig>\n  <LanguageDesc id=\"SureChange\" text=\"&a9;\"/>";
    const std::string deep = R"(desc="tips_start">)" + Repeated("<a>", 100000) +
                             Repeated("</a>", 100000) + "</SceneObject>";
    const Case cases[] = {
        {"Config/LanguageConfig.xml",
         "<LanguageConfig>\n  <LanguageDesc id=\"SureChange\" text=\"确定\"/>", entities.c_str(),
         R"(LanguageConfig.xml, line 4, LanguageDesc attribute "text": "&a9;" is no entity that XML )"
         "defines, and those that a document declares are not read, so it is shown as written"},
        {"Config/LanguageConfig.xml", R"(text="取消"/>)",
         R"(text="取消">取<b>消</b></LanguageDesc>)",
         R"(LanguageConfig.xml, line 5, LanguageDesc: the text "取" between its tags is not read; )"
         "its values go in attributes"},
        {"Config/GamePlayConfig.xml", R"(desc="tips_start"/>)", deep.c_str(),
         "GamePlayConfig.xml, line 5, a: elements nested deeper than the 3 levels of a row and its "
         "parts are not read"},
        {"Config/MonsterConfig.xml", R"(hp="20")", R"(hp="20" hp="30")",
         R"(MonsterConfig.xml, line 4, MonsterDesc attribute "hp": is given twice; the first, "20", )"
         "is read"},
        {"Config/LanguageConfig.xml", R"(text=")", "text=\"\xff",
         R"(LanguageConfig.xml, line 4, LanguageDesc attribute "text": this is no UTF-8)"},
        {"Config/LevelConfig.xml", R"(exp="300")", R"(exp="-5")",
         R"(LevelConfig.xml, line 6, LevelDesc attribute "exp": -5 is below 0)"},
        {"Config/ItemConfig.xml", "<ItemDesc ", R"(<ItemDesc strId="bomb" id="1"/><ItemDesc )",
         "ItemConfig.xml: the id 1 is repeated with other values; the first row with it is read"},
        {"Styles/Controls.xml", R"(<Style name="Compact")",
         R"(<Style name="Compact" style="Compact")",
         R"(Styles/Controls.xml:15: the style "Compact" names itself as its style)"},
        {"ClientConfig.xml", R"(ProtoVersion="1")", R"(ProtoVersion="one")",
         R"(ClientDesc attribute "ProtoVersion": "one" is no whole number)"},
        {"Config/GamePlayConfig.xml", R"(<Door pos="2.3,1.8")", R"(<Door pos="2.3,1.8,9,9,9")",
         R"(GamePlayConfig.xml, line 8, Door attribute "pos": Error: 2.3,1.8,9,9,9 Str2Vector2@ )"
         "string format is error"},
        {"Config/GamePlayConfig.xml", R"(door="1|1|1|1")", R"(door="1|1")",
         R"(GamePlayConfig.xml, line 4, GamePlayDesc attribute "door": 2 flags, where a room )"
         "has one for each of its 4 sides"},
        // The whole file, for an empty `from`.
        {"Lua/Common/Main.lua", "", "\xEF\xBB\xBF\r\n  \n",
         "Lua/Common/Main.lua is empty, so it does nothing"},
        {"Config/MonsterConfig.xml", R"(res="Mine/WhiteWorm")", R"(res="Mine/Nothing")",
         R"(MonsterConfig.xml: the monster 1001 (白蠕虫) has the res "Mine/Nothing", and there is )"
         "no template Prefabs/BreakItemTop/Mine/Nothing"},
    };
    for (const auto& [file, from, to, warning] : cases) {
        SCOPED_TRACE(warning);
        if (*from == '\0') {
            BreakContent(file, to);
        } else {
            DamageContent(file, from, to);
        }
        const LogCapture log;
        Launch();
        AwaitShown("LoginView");
        EXPECT_THAT(log.Problems(), HasSubstr(warning));
        m_client.reset();
    }
    // A picture that an atlas lacks is told when it is to be shown, as an emoji's frame.
    BreakContent("UI/Atlas/ChatMojo/mojo_3_01.svg", nullptr);
    Launch();
    AwaitShown("LoginView");
    // The shipped define table turns the game's warnings off once the tables are in.
    Debuger::EnableLog = true;
    const LogCapture log;
    const Handle<Image> image = Shown("LoginView")->GetComponentsInChildren<Image>().front();
    EXPECT_FALSE(UIHelper::SetImage(image, "ChatMojo", "mojo_3_01"));
    EXPECT_TRUE(UIHelper::SetImage(image, "ChatMojo", "mojo_3_02"));
    EXPECT_EQ(log.Problems(), "UI/Atlas/ChatMojo has no picture mojo_3_01\n");
}

// A place whose loading screen would stay for good, or that would open without its loading screen
// or its HUD, ends the run instead, naming the file.
TEST_F(Boot, ALoadThatCannotGoOnEndsTheRun) {
    struct Case {
        std::string m_file;
        const char* m_text;  // none: the file is removed
        std::string m_failure;
    };
    const Case cases[] = {
        {"Scenes/GameMenu.xml", "<Node>\n<Node name='", "Cannot go on: Scenes/GameMenu.xml:2: "},
        {"UI/View/LoadingView.xml", nullptr,
         "Cannot go on: the view LoadingView has no template UI/View/LoadingView.xml"},
        // Opened as the town's logic starts, when the load is done.
        {"UI/View/BattleView.xml", nullptr,
         "Cannot go on: the view BattleView has no template UI/View/BattleView.xml"},
    };
    for (const auto& [file, text, failure] : cases) {
        SCOPED_TRACE(file);
        BreakContent(file, text);
        Launch();
        AwaitShown("LoginView");
        const LogCapture log;
        GameMain::Instance().EnterGameState(GameStateId::GameMenu);
        Await(Application::IsQuitting);
        EXPECT_TRUE(m_client->HasFailed());
        EXPECT_THAT(log.Problems(), HasSubstr(failure));
        m_client.reset();
    }
}

// A screen that the player opens once the place is up is no part of a load: without its template
// it is not shown, and the game goes on.
TEST_F(Boot, AScreenOpenedInPlayWithoutItsTemplateLeavesTheGameRunning) {
    BreakContent("UI/View/MailView.xml", nullptr);
    Launch();
    AwaitShown("LoginView");
    GameMain::Instance().EnterGameState(GameStateId::GameMenu);
    Await([] { return static_cast<bool>(GUIManager::Instance().GetView(ViewId::BattleView)); });
    // As the player's figure arrives, with no server here.
    GUIManager::Instance().HideView(ViewId::LoadingView);
    const LogCapture log;
    GUIManager::Instance().ShowView(ViewId::MailView);
    m_client->App().StepFor(0.2);
    EXPECT_FALSE(m_client->HasFailed());
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_FALSE(GUIManager::Instance().GetView(ViewId::MailView));
    EXPECT_THAT(log.Problems(),
                HasSubstr("the view MailView has no template UI/View/MailView.xml"));
}

// Started from a desktop, the game has no terminal to tell why it did not start: a box does. A
// headless game never shows one, as nobody could close it.
TEST_F(Boot, AFailedStartIsShownInABoxWhereThereIsAWindow) {
    std::vector<std::string> shown;
    ErrorBox::Replace([&shown](const std::string& title, const std::string& text) {
        shown.push_back(title + ": " + text);
    });
    BreakContent("Styles/Title.xml", "broken");
    Launch();
    EXPECT_EQ(m_client->Play(), EXIT_FAILURE);
    EXPECT_TRUE(shown.empty());
    m_client.reset();
    TakeCaughtFailures();

    if (std::getenv("LODESTEP_OWN_DISPLAY")) {
        m_client.emplace(m_options, ApplicationOptions{.title = "Lodestep"});
        EXPECT_EQ(m_client->Play(), EXIT_FAILURE);
        EXPECT_THAT(
            shown, testing::ElementsAre(HasSubstr("Lodestep: Cannot start: Styles/Title.xml:1: ")));
        m_client.reset();
        TakeCaughtFailures();
    }
    ErrorBox::Replace({});
}

TEST_F(Boot, AResourceUpdateReportsItsFailureAndCanBeRunAgain) {
    GameStart& boot = StalledBoot();
    CommonDefine::ResUrl = m_web.Url("/res");
    boot.PrepareResources();
    Await([this] { return TextAt("InitView/Txt_Tip") == "资源更新错误"; });

    m_web.Serve("/res/ResVersion.xml",
                fmt::format("<VersionAssets Version='2.0'><VersionAsset ID='cave' Md5='{}' "
                            "Path='' Size='1536'/></VersionAssets>",
                            Md5Hex("ore")));
    m_web.Serve("/res/cave.w", "ore");
    m_web.TakeRequests();
    boot.PrepareResources();
    Await([this] { return TextAt("InitView/Txt_Tip") == "资源更新中:1.5MB"; });
    AwaitShown("LoginView");
    EXPECT_EQ(m_web.TakeRequests().size(), 2u);
}

TEST_F(Boot, AServerDirectoryNamesTheLoginServerOrSaysWhyNot) {
    StalledBoot();
    const std::pair<std::string, std::string> kRefusals[] = {
        {"", "获取服务器信息失败"},
        {R"({"ip": "x"})", "服务器信息有误"},
        {R"({"result": 3})", "出现异常"},
        {R"({"result": "0", "ip": "x"})", "没有可用的"},
    };
    for (const auto& [answer, message] : kRefusals) {
        GameStart::OnLoginServerInfoResponse(answer);
        EXPECT_THAT(TextAt("ModePopView/Text"), HasSubstr(message));
        Click("ModePopView/Btn_Sure");
    }
    GameStart::OnLoginServerInfoResponse(
        fmt::format(R"({{"result": 0, "ip": "127.0.0.1", "port": {}}})", m_login.Address().port));
    AwaitShown("LoginView");
}

// A login server that cannot be reached stops the start, naming the file and the attribute, where
// the window said only that the network was down, or nothing at all.
TEST_F(Boot, ALoginServerThatIsNoAddressIsNamed) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"ReleastIP='1.2.3.400'", "ReleastIP \"1.2.3.400\" is no address", ""},
        {"ReleastIP='login server'", "ReleastIP \"login server\" is no address", ""},
        {"DebuggIP='127.0.0.1'", "ReleastIP \"\" is no address", ""},
        {"ReleastIP='' DebuggIP='-x' DevEnvironment='1'", "DebuggIP \"-x\" is no address", ""},
        {"ReleastIP='127.0.0.1'", "", "127.0.0.1"},
        {"ReleastIP='::1'", "", "::1"},
        {"ReleastIP='login.example'", "", "login.example"},
    };
    for (const auto& [attributes, complaint, address] : cases) {
        const auto config = ClientDesc::ParseFirst(fmt::format(
            "<ClientConfig><ClientDesc LocalVersion='1.0.0' {}/></ClientConfig>", attributes));
        if (complaint.empty()) {
            ApplyClientConfig(config);
            EXPECT_EQ(CommonDefine::GameIP, address);
        } else {
            EXPECT_THAT(
                [&] { ApplyClientConfig(config); },
                testing::ThrowsMessage<TableError>(HasSubstr("ClientConfig.xml: " + complaint)))
                << attributes;
        }
    }
}

// The boot screen says the same in both cases; the log tells a file that came malformed from a
// server that did not answer.
TEST_F(Boot, AMalformedVersionFileIsToldApartFromAnUnreachableServer) {
    const std::tuple<std::string, int, std::string> cases[] = {
        {"<html>", 200, "is unusable"},
        {"<VersionConfig/>", 200, "is unusable"},
        {"", 200, "is empty"},
        {"gone", 404, "cannot be fetched"},
    };
    for (const auto& [body, status, complaint] : cases) {
        SCOPED_TRACE(body);
        m_web.Serve("/version", body, status);
        const LogCapture log;
        Launch();
        AwaitShown("InitView/Btn_Retry");
        EXPECT_THAT(log.Problems(),
                    HasSubstr("The version configuration from " + m_web.Url("/version")));
        EXPECT_THAT(log.Problems(), HasSubstr(complaint));
        m_client.reset();
    }
    const LogCapture log;
    m_options.m_VersionUrl = "http://127.0.0.1:1/version";
    m_client.emplace(m_options, ApplicationOptions{.headless = true});
    AwaitShown("InitView/Btn_Retry");
    EXPECT_THAT(log.Problems(), HasSubstr("The version configuration from http://127.0.0.1:1/"
                                          "version cannot be fetched"));
    EXPECT_THAT(log.Problems(), testing::Not(HasSubstr("unusable")));
}

TEST_F(Boot, TheLocalVersionPicksTheSettings) {
    const std::string file =
        VersionFile("1.0.3",
                    "InMaintenance='false' ResUrl='res' NoticeUrl='notice' TestNoticeUrl='trial' "
                    "AdsUnitId='ads'");
    UserData::Reset();
    CommonDefine::LocalVersion = "1.0.3";
    EXPECT_EQ(ApplyVersionConfig(file), VersionVerdict::MayPlay);
    EXPECT_FALSE(CommonDefine::SuperEnter);
    EXPECT_EQ(CommonDefine::AdMobUnitId, "ads");
    EXPECT_TRUE(CommonDefine::ScreenTimeOut);

    PlayerPrefsManager::Instance().SaveAutoBlackScreen(false);
    CommonDefine::LocalVersion = "1.0.10";
    EXPECT_EQ(ApplyVersionConfig(file), VersionVerdict::MayPlay);
    EXPECT_TRUE(CommonDefine::SuperEnter);
    EXPECT_EQ(CommonDefine::AdMobUnitId, "");
    EXPECT_EQ(CommonDefine::ResUrl, "res");
    EXPECT_EQ(CommonDefine::NoticeUrl, "trial");
    EXPECT_FALSE(CommonDefine::ScreenTimeOut);

    CommonDefine::LocalVersion = "1.0";
    EXPECT_EQ(ApplyVersionConfig(VersionFile("1.0.0")), VersionVerdict::MustUpdate);
    CommonDefine::Reset();
}

TEST_F(Boot, TheCloudsDriftOnIntoTheNextLoadingScreen) {
    StalledBoot();
    Shown("InitView/Img_Cloud_1")->SetAnchoredPosition({1003, 7});
    Shown("InitView/Img_Cloud_2")->SetAnchoredPosition({1000, 8});
    GUIManager::Instance().ShowView(ViewId::LoadingView);
    EXPECT_EQ(Shown("LoadingView/Img_Cloud_1")->AnchoredPosition(), Vector2(-1000, 7));
    EXPECT_EQ(Shown("LoadingView/Img_Cloud_2")->AnchoredPosition(), Vector2(1000, 8));
    m_client->App().StepFor(1.05);
    EXPECT_NEAR(Shown("LoadingView/Img_Cloud_1")->AnchoredPosition().x, -970, 3);
}

}  // namespace

}  // namespace lodestep
