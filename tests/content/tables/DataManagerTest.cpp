/*
 * Checks how the table manager loads: a table each frame through InitConfig, or everything in one
 * go through LoadAtOnce. TableFixture supplies the text of the tables, StartLoad resets the shared
 * manager and begins, and Step drives the world's frames, on which the load advances. Success and
 * failure arrive through the two callbacks, which fill m_Finishes and m_Error. The last two tests
 * need no fixture and parse the boot files and the shipped tables directly.
 */
#include "content/tables/DataManager.h"

#include <gmock/gmock.h>

#include "content/tables/progress/LevelDesc.h"
#include "content/tables/room/NpcDesc.h"
#include "content/tables/settings/ClientDesc.h"
#include "content/tables/settings/DefineManager.h"
#include "content/tables/settings/GlobalDesc.h"
#include "content/tables/settings/VersionDesc.h"
#include "content/tables/text/LanguageDesc.h"
#include "core/LogicEventDispatcher.h"
#include "engine/assets/Assets.h"
#include "engine/objects/World.h"
#include "support/LogCapture.h"
#include "support/TableFixture.h"

namespace lodestep {
namespace {

using testing::HasSubstr;

// Object is a base as well, because the fixture passes itself to the event dispatcher along with
// its listener.
class DataManagerTest : public testing::Test, public Object {
protected:
    // The load is unfinished after 42 steps and ends with the next. The 42 and 43 written out in
    // the progress test go with this number, so change them together.
    static constexpr int kLoadFrames = 43;

    void StartLoad() {
        m_Error.clear();
        // Without the reset a manager that is already loaded would call back at once and load
        // nothing.
        m_Data.Reset();
        m_Data.InitConfig([this] { ++m_Finishes; },
                          [this](const std::string& error) { m_Error = error; });
    }
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            m_World.Step(1.0 / 60);
        }
    }

    World m_World;
    TableFixture m_Tables;
    DataManager& m_Data = DataManager::Instance();
    LogCapture m_Log;
    int m_Finishes = 0;
    std::string m_Error;
    std::vector<float> m_Progress;
};

TEST_F(DataManagerTest, LoadsATableAFrameAndThenAnswersAtOnce) {
    LogicEventDispatcher::Instance().AddListener(
        LogicEventType::ConfigInitProgress, this,
        [this](const EventPackage& event) { m_Progress.push_back(event.EventObject[0].Float()); });
    StartLoad();
    Step(kLoadFrames - 1);
    // 2/43 is expected twice, once here and once as the loop's first value. The last report is
    // 42/43; the end of the load is told by the callback and not by a progress of 1.
    std::vector<float> expected{0.0f, 1.0f / 43, 2.0f / 43};
    for (int step = 2; step <= 42; ++step) {
        expected.push_back(static_cast<float>(step) / 43);
    }
    EXPECT_EQ(m_Progress, expected);
    EXPECT_FALSE(m_Data.IsInit());

    Step(1);
    EXPECT_EQ(m_Finishes, 1);
    // The second call returns with the callback already made: no step is needed and no progress is
    // raised.
    m_Data.InitConfig([this] { ++m_Finishes; });
    EXPECT_EQ(m_Finishes, 2);
    EXPECT_EQ(m_Progress, expected);
}

// So that what needs a few tables may begin while the rest load.
TEST_F(DataManagerTest, ATableCountsAsLoadedFromItsFrameOnUntilAReset) {
    StartLoad();
    Step(2);
    EXPECT_TRUE(m_Data.HasLoaded(m_Data.GlobalDescContainer()));
    // Two frames in, one table can be used while this one is still to come, so HasLoaded answers
    // for a single table and IsInit for the whole.
    EXPECT_FALSE(m_Data.HasLoaded(m_Data.LanguageContainer()));
    Step(kLoadFrames);
    EXPECT_TRUE(m_Data.HasLoaded(m_Data.LevelContainer()));
    m_Data.Reset();
    EXPECT_FALSE(m_Data.HasLoaded(m_Data.GlobalDescContainer()));
}

TEST_F(DataManagerTest, AResetDropsTheLoadUnderWay) {
    StartLoad();
    Step(5);
    m_Data.Reset();
    // Enough frames for a whole load pass, so a load that survived the reset would have called
    // back by now.
    Step(kLoadFrames);
    EXPECT_EQ(m_Finishes, 0);
    EXPECT_FALSE(m_Data.IsInit());
}

TEST_F(DataManagerTest, ABadTableStopsTheLoadAndIsNamed) {
    const struct {
        const char* file;
        const char* text;
        const char* error;
    } cases[] = {
        {"TaskConfig", "", "TaskConfig.xml is missing"},
        {"TaskConfig", "<Other/>", "TaskConfig.xml has no root"},
        {"CurseConfig", "<CurseConfig>\n\n<ItemDesc</CurseConfig>", "CurseConfig.xml, line 3"},
        {"RelicConfig", "<Relics/>",
         "RelicConfig.xml has none of the root elements ItemConfig, PotionConfig, RelicConfig, "
         "CurseConfig"},
        {"CurseConfig", "<ItemConfig>\n<ItemDesc durTime='x'/></ItemConfig>",
         "CurseConfig.xml, line 2"},
        {"PetConfig", "<PetConfig>\n<PetDesc speed='fast'/></PetConfig>",
         "PetConfig.xml, line 2, PetDesc attribute \"speed\""},
        {"PetConfig", "<PetConfig><PetDesc skills='1||2'/></PetConfig>", "\"skills\""},
        {"LevelConfig", "<LevelConfig><LevelDesc level='99999999999'/></LevelConfig>", "\"level\""},
        {"SpecialKeyConfig", "", "SpecialKeyConfig.xml"},
        {"DefineConfig", "<DefineConfig/>", "Client defineDesc parse error! Cannot enter game!"},
    };
    // After each case an empty root takes the place of the bad text, so that the next case meets
    // its own error alone. The DefineConfig case must stay last, because there an empty root is
    // itself the error.
    for (const auto& bad : cases) {
        m_Tables.SetText(bad.file, bad.text);
        StartLoad();
        Step(kLoadFrames);
        EXPECT_THAT(m_Error, HasSubstr(bad.error));
        EXPECT_FALSE(m_Data.IsInit());
        m_Tables.SetText(bad.file, fmt::format("<{}/>", bad.file));
    }
    // Not one of the failed loads called the success callback.
    EXPECT_EQ(m_Finishes, 0);
}

// Loaded this way, a table under the wrong root does not stop the rest: it has no rows, the
// experience for level 1 reads 0, and the log names the file.
TEST_F(DataManagerTest, AGameplayTableUnderAnotherRootIsEmpty) {
    m_Tables.SetText("LevelConfig", "<Other><LevelDesc level='1' exp='5'/></Other>");
    m_Data.LoadAtOnce();
    EXPECT_EQ(m_Data.LevelContainer().GetExpByLv(1), 0);
    EXPECT_THAT(m_Log.Problems(), HasSubstr("LevelConfig.xml has no root"));
}

// A list fetched before the reload keeps its pointer and its old row valid, while a new lookup
// sees the new rows alone. Code that holds rows is thus not left with dangling pointers.
TEST_F(DataManagerTest, RowsAndListsOutliveAReload) {
    m_Tables.Set("NpcConfig", "<NpcDesc id='1' name='old'/>");
    const RowList<NpcDesc>* held = m_Data.NpcContainer().GetNpcDescListById(1);
    m_Tables.Set("NpcConfig", "<NpcDesc id='2' name='new'/>");
    EXPECT_EQ(held->front()->m_name, "old");
    EXPECT_EQ(m_Data.NpcContainer().GetNpcDescById(1), nullptr);
    EXPECT_EQ(m_Data.NpcContainer().GetNpcDescById(2)->m_name, "new");
}

// The other way round from the tables where the first row of a key is kept: 'true' is replaced by
// the later '0'. Flags may be written as words or numbers.
TEST_F(DataManagerTest, TheLastDefineWins) {
    m_Tables.Set("DefineConfig",
                 "<DefineDesc key='IsDebug' value='true'/><DefineDesc key='IsDebug' "
                 "value='0'/><DefineDesc key='IsReportBug' value='1'/>");
    EXPECT_FALSE(DefineManager::Instance().IsDebug());
    EXPECT_TRUE(DefineManager::Instance().IsReportBug());
}

// A missing row throws, whether the text is empty, no XML, another document or a root without
// children. DevEnvironment picks the address: empty and 0 take ReleastIP, 1 takes DebuggIP.
TEST(BootConfiguration, NeedsARow) {
    for (const char* text : {"", "not found", "<html/>", "<VersionConfig/>"}) {
        EXPECT_THROW(VersionDesc::ParseFirst(text), TableError) << text;
    }
    const auto address = [](const char* environment) {
        return ClientDesc::ParseFirst(
                   fmt::format("<ClientConfig><ClientDesc ReleastIP='live' DebuggIP='test' "
                               "DevEnvironment='{}'/></ClientConfig>",
                               environment))
            .GameIP();
    };
    EXPECT_EQ(address(""), "live");
    EXPECT_EQ(address("0"), "live");
    EXPECT_EQ(address("1"), "test");
}

TEST(ShippedTables, LoadWithoutAWordAndWithoutAWorld) {
    const LogCapture log;
    const auto resources = Assets::DefaultFolder() / "Resources";
    Tables tables(FolderTableSource(resources / "Config"));
    // Before its table is loaded a text key is answered with itself, and the empty log below shows
    // that this is not reported.
    EXPECT_EQ(tables.LanguageContainer().GetText("SureChange"), "SureChange");

    tables.LoadAll();
    EXPECT_EQ(log.All(), "");
    EXPECT_EQ(tables.LanguageContainer().GetText("SureChange"), "确定");
    EXPECT_EQ(ClientDesc::ParseFirst(FolderTableSource(resources)("ClientConfig")).GameIP(),
              "127.0.0.1");
}

}  // namespace
}  // namespace lodestep
