/*
 * Checks what the table containers make of their XML: which of several rows is kept, how odd
 * values are read, and what is logged. A test sets a table's rows through m_Tables and then asks
 * m_Data, a read-only view of the shared DataManager, so the rows must be set before the lookup.
 * RowReader is tested by itself against the parsers of XmlHelper. The line numbers expected in
 * messages count from the root element, so moving a row to another line changes them.
 */
#include <gmock/gmock.h>

#include "content/tables/DataManager.h"
#include "content/tables/battle/BufferDesc.h"
#include "content/tables/battle/SkillDesc.h"
#include "content/tables/goods/GemDesc.h"
#include "content/tables/goods/ItemDesc.h"
#include "content/tables/goods/ShopUpgradeDesc.h"
#include "content/tables/progress/DailyTaskDesc.h"
#include "content/tables/progress/GuideDesc.h"
#include "content/tables/progress/MapDropDesc.h"
#include "content/tables/progress/TaskDesc.h"
#include "content/tables/room/GamePlayDesc.h"
#include "content/tables/room/GeologyDesc.h"
#include "content/tables/room/RandomDesc.h"
#include "content/tables/settings/GlobalDesc.h"
#include "content/tables/settings/SpecialKeyContainer.h"
#include "content/tables/text/FilterWordDesc.h"
#include "core/XmlHelper.h"
#include "support/LogCapture.h"
#include "support/TableFixture.h"

namespace lodestep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class TablesTest : public testing::Test {
protected:
    TableFixture m_Tables;
    const Tables& m_Data = DataManager::Instance();
    LogCapture m_Log;
};

// The key is task_type together with task_id: (1, 5) comes twice and keeps exp 1, while (2, 5) is
// a row of its own. The row inside Group is not found, and the log holds the one repetition and
// nothing else.
TEST_F(TablesTest, TheFirstRowOfAKeyWinsAndNestedRowsAreNotRead) {
    m_Tables.Set("TaskConfig", R"(<TaskDesc exp="1" task_id="5" task_type="1"/><!-- a note -->
        <TaskDesc task_type="1" task_id="5" exp="2"/><TaskDesc task_type="2" task_id="5" exp="3"/>
        <Group><TaskDesc task_type="3" task_id="5"/></Group>)");
    const auto& tasks = m_Data.TaskContainer();
    EXPECT_EQ(tasks.GetTaskDescById(1, 5)->m_exp, 1);
    EXPECT_EQ(tasks.GetTaskDescById(2, 5)->m_exp, 3);
    EXPECT_EQ(tasks.GetTaskDescById(3, 5), nullptr);
    EXPECT_EQ(m_Log.All(), "TaskConfig : type is repeated: 1id: 5\n");
}

TEST(RowReaderTest, ReadsNumbersAsTheParsersDo) {
    // The second argument picks the type to read, int for 0 and float for 0.0f, and is also the
    // value that the reader fills in.
    const auto read = [](const char* text, auto field) {
        ReadTableRoot(fmt::format("<Row n='{}'/>", text), "Row",
                      [&field](const RowReader& row) { row("n", field); });
        return field;
    };
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so both sides must round
    // it alike. The fractions are read as int too, where the two must also agree.
    for (const char* text : {"0", "007", "9999999", "16777217", "0.1", "0.00001", "99.9999", ".5",
                             "5.", "7.0", "-3", "+3"}) {
        EXPECT_EQ(read(text, 0), XmlHelper::Str2Int(text)) << text;
        EXPECT_EQ(read(text, 0.0f), XmlHelper::Str2Float(text)) << text;
    }
    // A float without a digit or with two points throws, unlike an unreadable whole number, which
    // reads as 0 and is logged.
    EXPECT_THROW(read(".", 0.0f), TableError);
    EXPECT_THROW(read("1.2.3", 0.0f), TableError);
}

// The parsers' own lines say what but not where: the reader adds the file, line and attribute.
TEST(RowReaderTest, TextThatIsNoNumberOrFlagReadsAsTheParsersSayAndIsPlaced) {
    // The starting values differ from what a failed read gives, -1 against 0 and true against
    // false, so an attribute that is absent can be told from one that was read badly.
    struct Row {
        int m_Count = -1;
        std::vector<int> m_List;
        bool m_Flag = true;
    };
    // Each case has the attributes, the line expected from the parser and the line expected from
    // the reader. In the list '10010|x' the complaint names the bad item, not the whole text.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"count='abc'", "format error: int----abc", "\"count\": \"abc\" is no whole number"},
        {"count='20.5'", "format error: int----20.5", "\"count\": \"20.5\" is no whole number"},
        {"count='+20'", "format error: int----+20", "\"count\": \"+20\" is no whole number"},
        {"list='10010|x'", "format error: int----x", "\"list\": \"x\" is no whole number"},
        {"flag='maybe'", "", "\"flag\": \"maybe\" is neither true nor false, so it reads false"},
        {"flag='yes'", "", "\"flag\": \"yes\" is neither true nor false"},
    };
    for (const auto& [attributes, parserLine, readerLine] : cases) {
        SCOPED_TRACE(attributes);
        const LogCapture log;
        Row read;
        ReadTableRoot(fmt::format("<Rows>\n<Row {}/></Rows>", attributes), "Rows",
                      [&read](const RowReader& rows) {
                          rows.ForEachChild("Row", [&read](const RowReader& row) {
                              row.Optional("count", read.m_Count);
                              read.m_List = row.StrictInts("list");
                              row.Optional("flag", read.m_Flag);
                          });
                      });
        // A count that is given but unreadable becomes 0; where it is absent the field keeps its
        // -1.
        EXPECT_EQ(read.m_Count, attributes.starts_with("count") ? 0 : -1);
        EXPECT_FALSE(read.m_Flag && attributes.starts_with("flag"));
        EXPECT_THAT(log.Problems(), HasSubstr(parserLine));
        EXPECT_THAT(log.Problems(), HasSubstr("Rows.xml, line 2, Row attribute " + readerLine));
    }
    const LogCapture log;
    bool flag = false;
    // True and false pass in the letter cases shown, and so do "t" and numbers with leading zeros,
    // all without a word in the log.
    for (const char* text : {"true", "True", "FALSE", "t", "0", "007"}) {
        ReadTableRoot(fmt::format("<Row f='{}'/>", text), "Row",
                      [&flag](const RowReader& row) { row("f", flag); });
    }
    EXPECT_EQ(log.Problems(), "");
}

TEST_F(TablesTest, SettingsFallBackToBuiltInValues) {
    m_Tables.Set("GlobalConfig", R"(<GlobalDesc key="THROW_GRAVITY" value="5"/>
        <GlobalDesc key="RELIC_UPGRADE_PROPS" value="2=10|bad|1=50|2=7|3=x"/>)");
    m_Tables.Set("SpecialKeyConfig", R"(<SpecialKeyDesc id="1056" key="attack_radius" value="3"/>
        <SpecialKeyDesc id="1014" key="attack_interval" value="9"/>)");
    const auto& globals = m_Data.GlobalDescContainer();
    EXPECT_EQ(globals.GetThrowGravity(), 5.0f);
    // The table has no row for this setting, so the built-in 120 is returned and the missing key
    // is logged.
    EXPECT_EQ(globals.GetMakeCoinCD(), 120);
    EXPECT_THAT(m_Log.Problems(), HasSubstr("item id = MAKE_COIN_CD is not Exist!"));
    // Of "2=10|bad|1=50|2=7|3=x" two pairs are left, in the order written: "bad" has no equals
    // sign, the second 2 is a repetition and x is no number.
    EXPECT_THAT(globals.GetPropAddExp(), ElementsAre(Pair(2, 10), Pair(1, 50)));

    const auto& keys = m_Data.SpecialKeyContainer();
    EXPECT_EQ(keys.m_fBrillianceRadius, 3.0f);
    // The row with id 1014 sets an attack_interval of 9, but this value stays at 1: the key's name
    // alone does not decide where a number goes, the id counts as well.
    EXPECT_EQ(keys.m_fBrillianceInterval, 1.0f);
    EXPECT_EQ(keys.m_fPlumberBootsRadius, 0.2f);
}

TEST_F(TablesTest, FilterWordsMaskByCharacterAndAnEmptyOneIsDropped) {
    // The empty word must be dropped, since an empty string is found in any text. The word "*" is
    // masked by itself, so a search that began again at the same place would never end.
    m_Tables.Set("FilterWord", R"(<FilterWordDesc/><FilterWordDesc text="ab"/>
        <FilterWordDesc text="bc"/><FilterWordDesc text="外挂"/><FilterWordDesc text="*"/>)");
    const auto& filter = m_Data.FilterWordContainer();
    std::string text = "abc 外挂外挂!";
    filter.ReplaceWord(text);
    // "ab" is masked first, which leaves no "bc" to find, so the c stays. The four Chinese
    // characters become four stars, one for each character and not for each of their twelve bytes.
    EXPECT_EQ(text, "**c ****!");
    EXPECT_TRUE(filter.IsMatch("卖外挂"));
    // Empty text counts as a match, and the next line shows that letter case matters.
    EXPECT_TRUE(filter.IsMatch(""));
    EXPECT_FALSE(filter.IsMatch("Ab"));
}

// Which of two rows with one id the author meant is unknown, unless one is a mere copy.
TEST_F(TablesTest, AnIdRepeatedWithOtherValuesIsAWarning) {
    // Id 1 is repeated with the same values and passes in silence. Id 2 comes back with another
    // strId and price, which is worth a warning, and the first price, 5, is kept.
    m_Tables.SetText("ItemConfig", R"(<ItemConfig><ItemDesc id="1" strId="a" type="1" price="5"/>
        <ItemDesc id="1" strId="a" type="1" price="5"/><ItemDesc id="2" strId="b" type="1" price="5"/>
        <ItemDesc id="2" strId="c" type="1" price="6"/></ItemConfig>)");
    // Items are gathered from four files, so the other three get an empty root to keep their rows
    // out of the result.
    for (const char* file : {"PotionConfig", "RelicConfig", "CurseConfig"}) {
        m_Tables.SetText(file, fmt::format("<{0}/>", file));
    }
    const LogCapture log;
    DataManager::Instance().LoadAtOnce();
    EXPECT_EQ(log.Problems(),
              "ItemConfig.xml: the id 2 is repeated with other values; the first row with it is "
              "read\n");
    EXPECT_EQ(m_Data.ItemContainer().GetItemData(2)->m_price, "5");
}

TEST_F(TablesTest, ItemsComeFromFourFilesAndBothKeysStayUnique) {
    // The root, not the file's name, decides the type.
    m_Tables.SetText("RelicConfig", R"(<PotionConfig><ItemDesc id="4" strId="d"/></PotionConfig>)");
    // Type 2 makes this row Food, whereas the potion below has the same type attribute and is
    // still a Potion, because its root overrides it.
    m_Tables.Set("ItemConfig", R"(<ItemDesc id="1" strId="a" type="2" kind="bomb"/>)");
    m_Tables.Set("PotionConfig", R"(<ItemDesc id="2" strId="b" type="2" quality=" +3"/>)");
    // Both rows are dropped: the first repeats the id 1 and the second, with a new id, repeats the
    // strId "a". Ids 1, 2 and 4 are left, which makes three items.
    m_Tables.Set("CurseConfig", R"(<ItemDesc id="1" strId="c"/><ItemDesc id="3" strId="a"/>)");
    const auto& items = m_Data.ItemContainer();
    EXPECT_EQ(items.ItemDescDic().size(), 3u);
    EXPECT_EQ(items.GetItemData("d")->m_type, eItemType::Potion);
    EXPECT_EQ(items.GetItemData("a")->m_type, eItemType::Food);
    EXPECT_EQ(items.GetItemData(1)->m_iKind, ItemDesc::kBombKind);
    EXPECT_EQ(items.GetItemData(2)->m_type, eItemType::Potion);
    // The text is " +3": for this attribute a leading space and a plus sign do no harm.
    EXPECT_EQ(items.GetItemData(2)->m_quality, 3);
    EXPECT_EQ(m_Log.All(), "CurseConfig : id is repeated: 1\nCurseConfig : strId is repeated: a\n");
    EXPECT_EQ(ItemDesc::Parse("<RelicConfig><ItemDesc id='1'/></RelicConfig>")->at(0).m_type,
              eItemType::Relic);
}

// The text key is strId followed by level, so "ab1" with 1 and "ab" with 11 both become "ab11",
// and the first row keeps it. The second can still be reached through id and level, which are
// joined by an underscore.
TEST_F(TablesTest, BuffsWhoseTextKeysCollideKeepTheirIds) {
    m_Tables.Set("BufferConfig", R"(<BufferDesc id="1" level="1" strId="ab1"/>
        <BufferDesc id="2" level="11" strId="ab"/>)");
    EXPECT_EQ(m_Data.BufferContainer().GetBufferDescByStrId("ab11")->m_id, 1);
    EXPECT_EQ(m_Data.BufferContainer().GetBufferDescByIdAndLv("2_11")->m_id, 2);
}

TEST_F(TablesTest, TheBestGemIsNamedOnlyWithinTheSlotsLevels) {
    m_Tables.Set("GemInlayConfig", R"(
        <GemInlayDesc equip_id="1" gem_slot="2" equip_level="5" gem_name="low"/>
        <GemInlayDesc equip_id="1" gem_slot="2" equip_level="10" gem_name="high"/>)");
    // The rows begin at levels 5 and 10. Level 9 still gets the gem of 5, but past the highest row
    // there is none: level 11 gives an empty name, just as level 4 does.
    const std::pair<int, const char*> cases[] = {
        {4, ""}, {5, "low"}, {9, "low"}, {10, "high"}, {11, ""}};
    for (const auto& [level, name] : cases) {
        EXPECT_EQ(m_Data.GemInlayContainer().GetCurrentLvInlayMaxGemLv(1, level, 2), name) << level;
    }
    EXPECT_EQ(m_Data.GemInlayContainer().GetSlotInlayLittleType(2, 1), 1);
}

TEST_F(TablesTest, RewardBoxesAreFoundByLevelBand) {
    m_Tables.Set("DailyTaskAccumelateConfig", R"(
        <DailyTaskAccumelateDesc reward_index="1" min_level="1" max_level="10" prop="9=2|8=5"/>
        <DailyTaskAccumelateDesc reward_index="1" min_level="10" max_level="20" prop="7=1"/>
        <DailyTaskAccumelateDesc reward_index="2" min_level="10" max_level="20" prop=""/>)");
    // Level 10 lies in both bands, as their bounds are inclusive, and for reward_index 1 the
    // earlier row wins. Box 1 is at place 0, box 2 at place 1, and a place without a row is null.
    const auto boxes = m_Data.DailyTaskAccumelateContainer().GetAwardList(10);
    EXPECT_THAT(boxes[0]->m_dicProp, ElementsAre(Pair(9, 2), Pair(8, 5)));
    EXPECT_TRUE(boxes[1]->m_dicProp.empty());
    EXPECT_EQ(boxes[2], nullptr);
    EXPECT_THAT(m_Log.Problems(), HasSubstr("DailyTaskAccumelateConfig.xml, line 4"));
}

TEST_F(TablesTest, StagesAreFoundByPosition) {
    m_Tables.Set("MapDropConfig", R"(<MapDropDesc chapterId="1"/>
        <MapDropDesc chapterId="2" mapIndex="7" star2_desc="quick"/>)");
    m_Tables.Set("ChieftainMapDropConfig", R"(<ChieftainMapDropDesc bossID="3" color="#fff"/>)");
    const auto& stages = m_Data.MapDropContianer();
    // The second argument is the place within the chapter, counted from 1, and not mapIndex: the
    // row with mapIndex 7 is found at 1, and 7 finds nothing. The star texts have three places,
    // empty where no text was given.
    EXPECT_THAT(stages.GetMapDropDescInfo(2, 1)->m_listStarDesc, ElementsAre("", "quick", ""));
    const auto& chieftains = m_Data.ChieftainMapDropContianer();
    EXPECT_EQ(chieftains.GetMapDropDescInfo(1)->m_bossID, 3);
    EXPECT_EQ(chieftains.GetMapDropDescInfo(1)->m_color, "#fff");
    // Zero and negative places are included because the count starts at 1, so subtracting one must
    // not lead outside the list.
    for (const int outside : {-1, 0, 2, 7}) {
        EXPECT_EQ(stages.GetMapDropDescInfo(2, outside), nullptr);
        EXPECT_EQ(chieftains.GetMapDropDescInfo(outside), nullptr);
    }
}

// Just the end of a chain is fixed by unlock_id. Chain z has 3, 0 and 2 for the ids 1, 3 and 4 and
// comes out as 4, 1, 3: the 0 is last, but the two before it are not sorted. The last row repeats
// id 1 and is dropped, so chain a holds id 2 alone. The chains follow the order in which their
// strId first appears.
TEST_F(TablesTest, AShopChainEndsWithItsLowestUnlockId) {
    m_Tables.Set("ShopUpgradeConfig", R"(<ShopUpgradeDesc id="1" strId="z" unlock_id="3"/>
        <ShopUpgradeDesc id="2" strId="a"/><ShopUpgradeDesc id="3" strId="z" unlock_id="0"/>
        <ShopUpgradeDesc id="4" strId="z" unlock_id="2"/><ShopUpgradeDesc id="1" strId="a"/>)");
    std::vector<int> ids;
    for (const auto& [strId, chain] : m_Data.ShopUpgradeContianer().GoodsTypeDic()) {
        for (const ShopUpgradeDesc* row : chain) {
            ids.push_back(row->m_id);
        }
    }
    EXPECT_THAT(ids, ElementsAre(4, 1, 3, 2));
}

TEST_F(TablesTest, GuideTextsBreakLines) {
    // In a raw string \n is a backslash and a letter. type_value has to turn the pair into a real
    // line break, while desc keeps it as written.
    m_Tables.Set("GuideConfig", R"(<GuideDesc id="1" type_value="a\nb" desc="a\nb"/>)");
    EXPECT_EQ(m_Data.GuideContianer().GetGuideInfo(1)->m_type_value, "a\nb");
    EXPECT_EQ(m_Data.GuideContianer().GetGuideInfo(1)->m_desc, "a\\nb");
}

TEST_F(TablesTest, LayoutsReadTheirChildren) {
    m_Tables.Set("GamePlayConfig", R"(<GamePlayDesc id="1000000" terrainId="7"/>
        <GamePlayDesc id="1000001" terrainId="7">
          <SceneObject pos="1.5,2|0,1|1,0"/><Door direct="2" id="5"/><Door direct="2" id="6"/>
          <Geology><ParterInfo id="8" pos="1,2"/></Geology><Drop type="4"/>
        </GamePlayDesc>)");
    // Both rows have terrainId 7, but the list for that terrain holds one.
    ASSERT_EQ(m_Data.GamePlayContainer().GetGamePlayListByID(7)->size(), 1u);
    const GamePlayDesc& room = *m_Data.GamePlayContainer().GetGamePlayByID(1000001);
    // The first pair of pos is the position and the pairs after it are directions, so
    // "1.5,2|0,1|1,0" gives one position and two directions.
    EXPECT_EQ(room.m_SceneObjectList.at(0).m_pos, Vector2(1.5f, 2));
    EXPECT_THAT(room.m_SceneObjectList.at(0).m_Directions,
                ElementsAre(Vector2(0, 1), Vector2(1, 0)));
    // Doors are kept by direction and the later one replaces the earlier, unlike the table rows
    // whose first entry wins.
    EXPECT_EQ(room.m_DoorDic.Find(2)->m_id, 6);
    EXPECT_EQ(room.m_GeologyList.at(0).m_ParterInfoList.at(0).m_id, 8);
    EXPECT_EQ(room.m_TaskList.at(0).type, 4);
}

TEST_F(TablesTest, SkillPhasesFollowTheirRules) {
    m_Tables.Set("SkillConfig", R"(<SkillDesc id="1">
        <Hit effect="12,1.5" hitPointDis="-0.3,0.1" hitShape="0" hitPointSize="0.6,90"/>
        <Hit effect="12" hitPointDis="-0.3" hitShape="2" hitPointSize="0.4"/>
        <DashHit hitShape="2" hitRadius="0.5"/><Summon displacement="1,2"/>
        <Bullet/><Bullet degree="60,30"/><Bullet degree="30,60"/></SkillDesc>)");
    const SkillDesc& skill = *m_Data.SkillContainer().GetSkillDescInfoByID(1);
    const SkillDesc::Hit& sector = skill.m_HitList.at(0);
    EXPECT_EQ(sector.m_fEffectScale, 1.5f);
    EXPECT_THAT(sector.m_stHitPoint.m_aHitPointPos, ElementsAre(-0.3f, 0.1f));
    EXPECT_EQ(sector.m_stHitSize.m_fDegree, 90.0f);

    const SkillDesc::Hit& box = skill.m_HitList.at(1);
    EXPECT_EQ(box.m_fEffectScale, 1.0f);
    // A single number is no point, so the list stays empty; the missing effect scale above becomes
    // 1, and the missing depth of the box below becomes 0 with a warning.
    EXPECT_TRUE(box.m_stHitPoint.m_aHitPointPos.empty());
    EXPECT_EQ(box.m_stHitSize.m_fHitX, 0.4f);
    EXPECT_EQ(box.m_stHitSize.m_fHitZ, 0.0f);
    EXPECT_THAT(m_Log.Problems(), HasSubstr("line 3, Hit attribute \"hitPointSize\""));

    // A DashHit with a hitRadius is a circle, although the same hitShape 2 gives a Hit its box.
    EXPECT_EQ(skill.m_DashHitList.at(0).m_stHitSize.m_iHitShape, eGameShape::Circle);
    EXPECT_EQ(skill.m_SummonList.at(0).m_fVerticalDis, 2.0f);
    EXPECT_EQ(skill.m_BulletList.at(0).GetDegree(), 0.0f);
    EXPECT_EQ(skill.m_BulletList.at(1).GetDegree(), 60.0f);
    // Any angle from 30 to 60 passes here. With the larger number first, as in "60,30", there is
    // no such range and the first number is taken as it is.
    EXPECT_NEAR(skill.m_BulletList.at(2).GetDegree(), 45.0f, 15.0f);
}

TEST_F(TablesTest, HazardsGetAFootprintAndSoundTimes) {
    // Two numbers in size make a rectangle and one makes a radius.
    m_Tables.Set("GeologyConfig", R"(
        <GeologyDesc id="1" size="0.4,0.6" durTime="0.05" loopTime="1" attackTime="2"/>
        <GeologyDesc id="2" size="0.3" durTime="0.1"/>)");
    const GeologyDesc& lasting = *m_Data.GeologyContianer().GetGeologyByID(1);
    EXPECT_EQ(lasting.m_stSize.m_iGeologyShape, eGameShape::Rectangle);
    EXPECT_EQ(lasting.m_stSize.m_fSizeZ, 0.6f);
    // A durTime of 0.05 is replaced by 86400, while the 0.1 of the second row is kept as given.
    EXPECT_EQ(lasting.m_fDurTime, 86400.0f);
    // The loop may not be shorter than the attack: loopTime 1 is raised to the attackTime of 2.
    EXPECT_EQ(lasting.m_fLoopTime, 2.0f);
    const GeologyDesc& brief = *m_Data.GeologyContianer().GetGeologyByID(2);
    EXPECT_EQ(brief.m_stSize.m_fRadius, 0.3f);
    EXPECT_EQ(brief.m_fDurTime, 0.1f);
}

TEST_F(TablesTest, APoolsFirstRowDecidesItsGroup) {
    // The third row joins pool A in spite of its other tag, so "chest" has one pool of two rows
    // and "monster" exists but is empty.
    m_Tables.Set("RandomConfig", R"(<RandomDesc strId="A" tag="chest"/>
        <RandomDesc strId="B" tag="Chest"/><RandomDesc strId="A" tag="monster"/>)");
    const auto& pools = m_Data.RandomContainer();
    EXPECT_THAT(*pools.GetRandomInfoByTag("chest"), ElementsAre(testing::SizeIs(2)));
    EXPECT_TRUE(pools.GetRandomInfoByTag("monster")->empty());
    // Tags are matched with their letter case, so "Chest" is no group and gives null. Pool B,
    // which has that tag, can still be found by its id.
    EXPECT_EQ(pools.GetRandomInfoByTag("Chest"), nullptr);
    EXPECT_NE(pools.GetRandomInfoByID("B"), nullptr);
}

}  // namespace
}  // namespace lodestep
