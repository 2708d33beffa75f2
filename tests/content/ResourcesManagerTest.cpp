/*
 * Checks how texts, templates and atlases are read from a content folder, and what is logged when
 * they are bad or absent. The fixture tests put small files in place through m_Content, ask
 * m_Resources for them by name and check both the answer and the log. The client configuration is
 * read before the other texts, since whether it was enciphered decides how they are read. Order
 * matters for the atlases too, because pictures once read are kept until everything is unloaded.
 */
#include "LoadingFixture.h"
#include "content/XXTEA.h"
#include "engine/graphics/Sprite.h"

namespace lodestep {
namespace {

using testing::HasSubstr;

// Made by scripts/pack-content.py with the key "k3y".
constexpr const char* kKey = "k3y";
// This one has lower-case digits and a newline at its end, while the script's digits are upper
// case, so both spellings and a trailing newline have to decrypt.
constexpr const char* kConfigCipher = "5e8ce716e7ec703af89b67d18e02d3ce76b4b62f35e32a72\n";
constexpr const char* kScriptCipher = "E8A035FB6BE55E1FBBEE3512101A9D11";
constexpr const char* kRowCipher = "0a5564b53d7568ca9bec467142ea5831";

// Fifteen digits give an empty text and the ten characters behind the script's digits are dropped,
// but sixteen characters with a bad one among them give nullopt. Blank text comes back unchanged
// from Decrypt, yet is nullopt as bytes.
TEST(XXTEA, TextThatIsNotWholeHexadecimalWords) {
    EXPECT_EQ(XXTEA::Decrypt(" \n", kKey), " \n");
    EXPECT_EQ(XXTEA::DecryptToByte(" \n", kKey), std::nullopt);
    EXPECT_EQ(XXTEA::Decrypt("0123456789abcde", kKey), "");
    EXPECT_EQ(XXTEA::Decrypt(std::string(kScriptCipher) + "not a word", kKey), "return 42");
    EXPECT_EQ(XXTEA::Decrypt("0123456789abcdeg", kKey), std::nullopt);
    // strtol would take the minus sign as part of a number; here it counts as a bad digit.
    EXPECT_EQ(XXTEA::Decrypt("-123456789abcdef", kKey), std::nullopt);
}

using ResourcesManagerTest = LoadingFixture;

TEST_F(ResourcesManagerTest, PlainConfigurationLeavesAllTextPlain) {
    // The three bytes in front are the UTF-8 byte order mark, which must be gone from the text
    // returned.
    m_Content.Add("ClientConfig.xml", "\xEF\xBB\xBF<Config/>");
    m_Content.Add("Config/Map/1001.xml", "<Row/>");
    m_Content.Add("Lua/Common/Main.lua", "return 1");

    EXPECT_EQ(m_Resources.GetClientConfig(), "<Config/>");
    EXPECT_EQ(m_Resources.LoadConfigXML("Map/1001"), "<Row/>");
    EXPECT_EQ(m_Resources.LoadLuaScripts("Main.lua", "/Common"), "return 1");
    EXPECT_EQ(m_Log.Problems(), "");
}

TEST_F(ResourcesManagerTest, EncipheredConfigurationMakesAllTextEnciphered) {
    CommonDefine::KEY_OF_TEA = kKey;
    m_Content.Add("ClientConfig.xml", kConfigCipher);
    m_Content.Add("Config/Map/1001.xml", kRowCipher);
    m_Content.Add("Config/LeftPlain.xml", "<Rows>left plain by mistake</Rows>");
    m_Content.Add("Lua/Common/Main.lua", kScriptCipher);

    EXPECT_EQ(m_Resources.GetClientConfig(), R"(<Config name="矿坑"/>)");
    EXPECT_EQ(m_Resources.LoadConfigXML("Map/1001"), R"(<Row id="1001"/>)");
    // The plain text has nine bytes and its cipher sixteen, so the padding has to be cut off.
    EXPECT_EQ(m_Resources.LoadLuaScripts("Main.lua", "/Common"), "return 42");
    // After an enciphered configuration a plain file is not passed through as it is: it reads as
    // empty and its name is logged.
    EXPECT_EQ(m_Resources.LoadConfigXML("LeftPlain"), "");
    EXPECT_THAT(m_Log.Problems(), HasSubstr("LeftPlain"));
}

TEST_F(ResourcesManagerTest, MalformedConfigurationOrAWrongKeyIsReported) {
    CommonDefine::KEY_OF_TEA = "bad";
    // One m_Resources reads all three texts, so an earlier failure must not be remembered. The
    // fresh log in each round proves that this very text was reported.
    for (const char* text : {"<Config><Row></Config>", kConfigCipher, ""}) {
        const LogCapture log;
        m_Content.Add("ClientConfig.xml", text);
        EXPECT_EQ(m_Resources.GetClientConfig(), "");
        EXPECT_FALSE(CommonDefine::ConfigIsCompress);
        EXPECT_THAT(log.Problems(), HasSubstr("ClientConfig"));
    }
}

TEST_F(ResourcesManagerTest, CreatesTemplatesAndWarnsOfMissingOnes) {
    m_Content.Add("Prefabs/Rock.xml", "<Node/>");
    EXPECT_TRUE(m_Resources.CreatePrefab("Rock", "Prefabs/")->ActiveInScene());
    EXPECT_FALSE(m_Resources.LoadPrefab("", "Prefabs"));
    EXPECT_EQ(m_Log.Problems(), "");

    EXPECT_FALSE(m_Resources.CreatePrefab("Gone", "Prefabs"));
    // The load reports the path first and the creation reports its own failure after it, so a
    // missing template costs two lines.
    EXPECT_EQ(m_Log.Problems(),
              "ResourcesManager: load asset is not exist. loadPath@Prefabs/Gone\n"
              "ResourcesManager create prefab failed. Load prefab Prefabs/Gone\n");
}

constexpr const char* kDot =
    "/* XPM */\nstatic char *dot[] = {\n\"1 1 1 1\",\n\"x c #ff0000\",\n\"x\"};\n";

TEST_F(ResourcesManagerTest, AnAtlasIsReadOnceUntilAllIsUnloaded) {
    const char* dot = kDot;
    m_Content.Add("UI/Atlas/Prop/gold.xpm", dot);
    EXPECT_TRUE(m_Resources.LoadUIAtlas("Prop")->contains("gold"));

    m_Content.Add("UI/Atlas/Prop/exp.xpm", dot);
    // The second picture is already in the folder, but the kept atlas still has one sprite until
    // UnloadAllAssets drops it.
    EXPECT_EQ(m_Resources.LoadUIAtlas("Prop")->size(), 1u);
    m_Resources.UnloadAllAssets();
    EXPECT_EQ(m_Resources.LoadUIAtlas("Prop")->size(), 2u);
    EXPECT_EQ(m_Log.Problems(), "");

    // A missing atlas is an empty one, not null, and is logged.
    EXPECT_TRUE(m_Resources.LoadUIAtlas("Gone")->empty());
    EXPECT_EQ(m_Log.Problems(),
              "ResourcesManager: load asset is not exist. loadPath@UI/Atlas/Gone\n");
}

// A broken picture beside the one asked for is never read, so it reports nothing.
TEST_F(ResourcesManagerTest, OneSpriteOfAnAtlasIsReadAlone) {
    m_Content.Add("UI/Atlas/Icon/gold.xpm", kDot);
    m_Content.Add("UI/Atlas/Icon/broken.xpm", "/* XPM */ not a picture");

    const SpritePtr gold = m_Resources.LoadUISprite("Icon", "gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->Name(), "gold");
    EXPECT_EQ(m_Resources.LoadUISprite("Icon", "gold"), gold);
    // An unknown sprite or an empty atlas name gives null without a line in the log.
    EXPECT_FALSE(m_Resources.LoadUISprite("Icon", "silver"));
    EXPECT_FALSE(m_Resources.LoadUISprite("", "gold"));
    EXPECT_EQ(m_Log.Problems(), "");

    // Once the whole atlas is read, its sprites are the ones given out.
    const SpritePtr* listed = m_Resources.LoadUIAtlas("Icon")->Find("gold");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(m_Resources.LoadUISprite("Icon", "gold"), *listed);
    EXPECT_THAT(m_Log.Problems(), HasSubstr("broken"));
}

}  // namespace
}  // namespace lodestep
