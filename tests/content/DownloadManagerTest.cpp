/*
 * Drives DownloadManager, and OTADownloadManager against a loopback server, and checks what
 * reaches the callbacks, the progress listener and the log. Scene loads and queued modules advance
 * as Step runs the world frame by frame; downloads wait in StepUntil, since an answer takes no
 * fixed number of frames. Callbacks made by Note write their label into m_Calls, whose order the
 * tests compare. Tests that take assets from bundles must call AddLibrary first, which writes the
 * bundles and has the manager read their tables.
 */
#include "content/loading/DownloadManager.h"

#include "LoadingFixture.h"
#include "content/loading/OTADownloadManager.h"
#include "engine/graphics/images/ImageFile.h"
#include "support/LoopbackHttpServer.h"

namespace lodestep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DownloadManagerTest : public LoadingFixture {
protected:
    DownloadManagerTest() {
        // The tests change scenes while m_Manager refers to a component on this node, so the node
        // has to outlive each change.
        m_Entry.KeepAcrossScenes();
        m_Manager.UpdateProgressEvent.AddListener(
            [this] { m_Progress.push_back(m_Manager.DownloadProgress()); });
    }

    // The callback reads args[0], so whoever passes Note() must also pass at least one argument,
    // such as {"town"}.
    LoadCallBack Note() {
        return [this](const Args& args) { m_Calls.push_back(args[0].Text()); };
    }

    static void AddBundle(std::string_view name, const std::map<std::string, std::string>& files) {
        std::string bytes = "lodestep-bundle 1\n";
        for (const auto& [file, content] : files) {
            // Each entry is the content's size in bytes, the name, a line break, the content and a
            // closing line break. Sign.txt with "keep\nout" becomes "8 Sign.txt\nkeep\nout\n"; the
            // size is what allows line breaks inside the content.
            bytes += fmt::format("{} {}\n{}\n", content.size(), file, content);
        }
        // WriteFile's result converts to false on success. A failure here leaves only this helper,
        // and the calling test runs on, marked as failed.
        ASSERT_FALSE(WriteFile(BundleLibrary::GetBundleLoadPath(name), bytes));
    }

    void AddLibrary() {
        // The two bundles need each other, and "shared" also needs "lost", which is never written.
        // Loading from world/cave thus meets both a circle and an absent dependency.
        AddBundle("DolmarRes", {{"BundleManifest.xml", R"(<BundleManifest>
            <Bundle name="world/cave" needs="shared"/>
            <Bundle name="shared" needs="lost world/cave"/></BundleManifest>)"}});
        // The module has three assets, two of them marked for the cache; the progress steps and
        // cache checks below depend on that.
        AddBundle("loadassetconfig", {{"LoadAssetConfig.xml", R"(<LoadAssetConfig>
            <LoadAssetDesc name="Cave/Sign" assetType="TextAsset" bundle="world/cave" module="cave"
                           cache="true"/>
            <LoadAssetDesc name="Cave/Bat" assetType="Template" bundle="world/cave" module="cave"
                           cache="false"/>
            <LoadAssetDesc name="Cave/Ice" assetType="Material" bundle="world/cave" module="cave"
                           cache="true"/></LoadAssetConfig>)"}});
        AddBundle("shared", {});
        AddBundle("world/cave", {{"Sign.txt", "keep\nout"},
                                 {"Bat.xml", "<Node/>"},
                                 {"Ice.xml", R"(<Material shader="Frost"/>)"}});
        ASSERT_TRUE(m_Manager.InitLoadAssetContainer());
    }

    // m_Entry must stay above m_Manager, because members are initialised in order of declaration
    // and the manager is added to this node.
    Node& m_Entry = Node::Create("Entry");
    DownloadManager& m_Manager = m_Entry.AddComponent<DownloadManager>();
    std::vector<float> m_Progress;
    std::vector<std::string> m_Calls;
};

TEST_F(DownloadManagerTest, OnlyTheLatestSceneLoadCallsBackWhereverItOvertakes) {
    m_Content.Add("Scenes/Town.xml", "<Node/>");
    m_Content.Add("Scenes/Mine.xml", "<Node/>");
    // The first load is overtaken after 0, 1 and 2 frames. A load takes two, as the next test
    // shows, so in the last round "town" has already called back; m_Calls is cleared for that
    // reason.
    for (int headStart = 0; headStart < 3; ++headStart) {
        m_Manager.LoadScene("Town", Note(), {"town"});
        Step(headStart);
        m_Calls.clear();
        m_Manager.LoadScene("Mine", Note(), {"mine"});
        EXPECT_THAT(m_Calls, ElementsAre());
        Step(10);
        EXPECT_THAT(m_Calls, ElementsAre("mine"));
        EXPECT_EQ(m_World.SceneName(), "Mine");
        EXPECT_EQ(m_Progress.back(), 1.0f);
    }
}

// A scene is ready to activate at once: the bar jumps to full, and the scene is there a frame on.
TEST_F(DownloadManagerTest, ASceneLoadsInTheFrameAfterItIsAskedFor) {
    m_Content.Add("Scenes/Town.xml", R"(<Node><Node name="Square"/></Node>)");
    m_Manager.LoadScene("Town", Note(), {"town"});
    Step();
    EXPECT_THAT(m_Progress, ElementsAre(1.0f));
    EXPECT_THAT(m_Calls, ElementsAre());
    Step();
    EXPECT_THAT(m_Calls, ElementsAre("town"));
    EXPECT_TRUE(m_World.Find("Square"));
}

TEST_F(DownloadManagerTest, ACallbackMayLoadTheNextSceneAndAMissingOneIsNoSuccess) {
    m_Content.Add("Scenes/Town.xml", "<Node/>");
    // The second load is requested from inside the first one's callback. It fails, so Town stays
    // the current scene, "gone" is never recorded and the log names the absent scene.
    m_Manager.LoadScene("Town", [this] { m_Manager.LoadScene("Gone", Note(), {"gone"}); });
    Step(20);
    EXPECT_EQ(m_World.SceneName(), "Town");
    EXPECT_THAT(m_Calls, ElementsAre());
    EXPECT_THAT(m_Log.Problems(), HasSubstr("Gone"));
}

TEST_F(DownloadManagerTest, TakesSingleAssetsOutOfBundles) {
    // With no bundles written there is nothing to read, so this must fail. AddLibrary then repeats
    // the call, which shows that a failed attempt does not bar a later one.
    EXPECT_FALSE(m_Manager.InitLoadAssetContainer());
    AddLibrary();

    EXPECT_TRUE(m_Manager.LoadAssetByBundle<Node>("Bat", "Cave"));
    // Loaded directly, Bat is registered although its row says cache="false"; the absent "lost" is
    // logged but does not stop the load.
    EXPECT_TRUE(m_Resources.IsExsitRes("Cave/Bat"));
    EXPECT_THAT(m_Log.Problems(), HasSubstr("lost.w"));
    // Bat is in the table but as a Template, so it cannot be had as text; Rat has no row at all.
    EXPECT_FALSE(m_Manager.LoadAssetByBundle<TextAsset>("Bat", "Cave"));
    EXPECT_FALSE(m_Manager.LoadAssetByBundle<Node>("Rat", "Cave"));
}

TEST_F(DownloadManagerTest, QueuedModulesLoadInTurnAndCacheTheirMarkedAssets) {
    AddLibrary();
    m_Manager.AddDownloadQueue({"cave"}, Note(), false, {"first"});
    m_Manager.AddDownloadQueue({"cave", "unknown"}, Note(), false, {"second"});
    Step(20);

    EXPECT_THAT(m_Calls, ElementsAre("first", "second"));
    // Three assets give 1/3, 2/3 and 1 for each request, and the second sequence starts after the
    // first has ended. The "unknown" module adds nothing to the count and does not hold back the
    // callback.
    EXPECT_THAT(m_Progress, ElementsAre(1 / 3.0f, 2 / 3.0f, 1, 1 / 3.0f, 2 / 3.0f, 1));
    ASSERT_TRUE(m_Resources.IsExsitRes("Cave/Sign"));
    EXPECT_EQ(m_Resources.LoadAssetOTA<TextAsset>("Cave/Sign")->Text(), "keep\nout");
    EXPECT_TRUE(m_Resources.LoadAssetOTA<Material>("Cave/Ice"));
    EXPECT_FALSE(m_Resources.IsExsitRes("Cave/Bat"));
}

TEST_F(DownloadManagerTest, DamagedBundlesDoNotOpen) {
    // In turn: a size that runs past the end, no closing line break, a negative size, a size that
    // is no number, no name, and a header line that never ends. The first line is valid each time,
    // so the entry must be what is refused.
    for (const char* entry : {"5 a\nabc\n", "3 a\nabc", "-1 a\n\n", "x a\n\n", "3\nabc\n", "3 a"}) {
        m_Content.Write("bad.w", std::string("lodestep-bundle 1\n") + entry);
        EXPECT_FALSE(AssetBundle::Open(m_Content.Path() / "bad.w")) << entry;
    }
}

// What lies in the user's folder is set aside by name when it is larger than the client ever
// writes there, without being read.
TEST_F(DownloadManagerTest, AnOversizedBundleIsSetAsideUnread) {
    AddBundle("world/cave", {{"Sign.txt", "keep out"}});
    const std::string file = BundleLibrary::GetBundleLoadPath("world/cave");
    // One byte past the limit tries the check at its very edge, and resizing spares the test from
    // writing that much data.
    std::filesystem::resize_file(file, AssetBundle::kLargestFile + 1);

    EXPECT_FALSE(AssetBundle::Open(file));
    EXPECT_TRUE(std::filesystem::exists(file + ".corrupt"));
    EXPECT_THAT(m_Log.Problems(), HasSubstr(file + " is unreadable (it holds"));
}

class RemoteTextureTest : public DownloadManagerTest {
protected:
    RemoteTextureTest() {
        // The image is 5 by 3, so a width of 5 later shows that the texture came from this server.
        WritePng(PixelBlock(5, 3), m_Content.Path() / "image.png");
        m_Server.Serve("/face.png", ReadFile(m_Content.Path() / "image.png").value());
    }

    void Request(const std::string& path) {
        m_Downloader.LoadOTATexture(m_Server.Url(path), Note(), {path});
    }

    LoopbackHttpServer m_Server;
    OTADownloadManager& m_Downloader = m_Entry.AddComponent<OTADownloadManager>();
};

TEST_F(RemoteTextureTest, AnImageIsDownloadedOnlyOnce) {
    Request("/face.png");
    Request("/face.png");
    ASSERT_TRUE(StepUntil([&] { return m_Calls.size() == 2; }));
    // No frame runs between this request and the check, so an image already in memory must call
    // back within the call itself.
    Request("/face.png");
    EXPECT_EQ(m_Calls.size(), 3u);

    // This drops the copy in memory, so the fourth request has to be met from the saved file. The
    // server still sees one request in all.
    m_Resources.UnloadAllAssets();
    Request("/face.png");
    ASSERT_TRUE(StepUntil([&] { return m_Calls.size() == 4; }));
    EXPECT_EQ(m_Resources.LoadAssetOTA<Texture>("face")->Width(), 5);
    EXPECT_EQ(m_Server.TakeRequests().size(), 1u);
}

TEST_F(RemoteTextureTest, AnOversizedKeptCopyIsSetAsideAndFetchedAfresh) {
    // A kept copy goes by the image's name without its extension. It is stretched to 1 GiB below,
    // far more than a face needs.
    const std::string copy = OTADownloadManager::DownloadURL() + "/face";
    ASSERT_FALSE(WriteFile(copy, ""));
    std::filesystem::resize_file(copy, std::uintmax_t{1} << 30);
    Request("/face.png");
    ASSERT_TRUE(StepUntil([&] { return m_Calls.size() == 1; }));

    EXPECT_EQ(m_Resources.LoadAssetOTA<Texture>("face")->Width(), 5);
    EXPECT_EQ(m_Server.TakeRequests().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(copy + ".corrupt"));
    EXPECT_THAT(m_Log.Problems(), HasSubstr(copy + " is unreadable (it holds"));
}

TEST_F(RemoteTextureTest, BadNamesFailuresAndJunkAreNotSavedAndDoNotStopTheQueue) {
    m_Server.Serve("/junk.png", "<html/>");
    // Without ".png" the second and third names are "." and "..", which mean folders, and the
    // first is empty. These three never reach the server, so it counts three requests, not six.
    // The good image comes last to show that the queue runs on.
    for (const char* path : {"/", "/..png", "/...png", "/missing.png", "/junk.png", "/face.png"}) {
        Request(path);
    }
    ASSERT_TRUE(StepUntil([&] { return m_Calls.size() == 2; }));

    // The junk answer arrives and calls back although it is no image; the missing one does not
    // call back.
    EXPECT_THAT(m_Calls, ElementsAre("/junk.png", "/face.png"));
    EXPECT_EQ(m_Server.TakeRequests().size(), 3u);
    const std::filesystem::directory_iterator saved(OTADownloadManager::DownloadURL());
    // A default iterator marks the end, so the distance is the number of saved files: the face
    // alone.
    EXPECT_EQ(std::distance(saved, {}), 1);
}

}  // namespace
}  // namespace lodestep
