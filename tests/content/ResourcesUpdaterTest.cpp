/*
 * Runs the resource updater against a local HTTP server and compares the events it raises, written
 * as one string, with the expected run. PrepareResource moves the packaged files into the user's
 * folder; its finished event leads to CheckUpdater, and a needed update leads to StartUpdate. The
 * listeners set up in Launch make these links, so a test need only publish a version and state the
 * events. When a run is done the updater destroys itself, and a new one has to be launched before
 * the next run.
 */
#include "content/update/ResourcesUpdater.h"

#include "LoadingFixture.h"
#include "engine/platform/Md5.h"
#include "support/BytesFromHex.h"
#include "support/LoopbackHttpServer.h"

namespace lodestep {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct File {
    std::string m_Path;
    std::string m_Id;
    std::string m_Bytes;

    // The same relative name serves for the packaged file, the server's path and the local file:
    // path "ui" and id "changed" give ui/changed.w, and an empty path adds no slash.
    std::string Location() const { return (m_Path.empty() ? "" : m_Path + "/") + m_Id + ".w"; }
};

// Hash and size are taken from the bytes given, so an entry is true to its file until a test
// serves other bytes under that name.
std::string ListOf(std::string_view version, const std::vector<File>& files) {
    std::string xml = fmt::format(R"(<VersionAssets Version="{}">)", version);
    for (const File& file : files) {
        xml += fmt::format(R"(<VersionAsset ID="{}" Md5="{}" Path="{}" Size="{}"/>)", file.m_Id,
                           Md5Hex(file.m_Bytes), file.m_Path, file.m_Bytes.size());
    }
    return xml + "</VersionAssets>";
}

class ResourcesUpdaterTest : public LoadingFixture {
protected:
    ResourcesUpdaterTest() { Launch(); }

    // A new updater, as after a restart, whose owner accepts every update.
    void Launch() {
        // The handle is already null if the last run was completed; otherwise the old updater must
        // go, or two would write to m_Events.
        if (m_Updater) {
            m_Updater->DestroyNow();
        }
        m_Updater = Node::Create("Entry").AddComponent<ResourcesUpdater>();
        m_Updater->SetResServerUrl(m_Server.Url());
        m_Updater->MoveResFinishedEvent.AddListener([this] {
            m_Events += "moved ";
            m_Updater->CheckUpdater();
        });
        m_Updater->CheckUpdateEvent.AddListener([this](ResState state) {
            // The state's number is the index, so the texts must stand in the order of the
            // ResState values. "done" has no space behind it because it ends a run.
            m_Events += std::array{"done", "move ", "update "}[static_cast<int>(state)];
            if (state == ResState::NeedUpdate) {
                m_Updater->StartUpdate();
            }
        });
        m_Updater->OnUpdatingEvent.AddListener([this] {
            m_Events +=
                fmt::format("{}/{} ", m_Updater->UpdatedSize(), m_Updater->UpdateTotalSize());
        });
        m_Updater->UpdateErrorEvent.AddListener([this](ErrorState error) {
            m_Events += fmt::format("error{} ", static_cast<int>(error));
        });
    }

    void Publish(std::string_view version, const std::vector<File>& files) {
        m_Server.Serve("/ResVersion.xml", ListOf(version, files));
        for (const File& file : files) {
            m_Server.Serve("/" + file.Location(), file.m_Bytes);
        }
    }

    // Runs both phases; they must raise just these events.
    void ExpectRun(const std::string& events) {
        m_Events.clear();
        // Requests of earlier runs are thrown away, so that Fetched afterwards lists this run's
        // alone.
        m_Server.TakeRequests();
        m_Updater->PrepareResource();
        // The wait ends on a full match or as soon as the events are no longer a beginning of the
        // expected ones, so a wrong event fails at once instead of at the time limit.
        EXPECT_TRUE(StepUntil([&] { return m_Events == events || !events.starts_with(m_Events); }));
        // The extra steps give a surplus event time to arrive, which the comparison below then
        // catches.
        Step(10);
        EXPECT_EQ(m_Events, events);
    }

    // Starts with CheckUpdater, leaving out the move, and waits for the handle to turn null, the
    // sign of a completed update. The new updater then finds this version installed.
    void Install(std::string_view version, const std::vector<File>& files) {
        Publish(version, files);
        m_Updater->CheckUpdater();
        ASSERT_TRUE(StepUntil([&] { return !m_Updater; }));
        Launch();
    }

    // Takes the requests out of the server, so a second call returns only those made since.
    std::vector<std::string> Fetched() {
        std::vector<std::string> targets;
        for (const auto& request : m_Server.TakeRequests()) {
            targets.push_back(request.m_Target);
        }
        return targets;
    }

    static fs::path Local(const std::string& file) {
        return UserData::Folder() / "DolmarRes" / file;
    }
    // Needs a saved list that exists and can be parsed.
    static std::string SavedVersion() {
        return ResourceVersionList::Parse(ReadFile(Local("ResVersion.xml")).value())->m_Version;
    }

    LoopbackHttpServer m_Server;
    Handle<ResourcesUpdater> m_Updater;
    std::string m_Events;
};

// CompareVersion tells whether its first argument is at least as high as its second. Parts compare
// as numbers, so 1.10 is above 1.9, and an absent part is below zero, so 1.2 is under 1.2.0.
TEST(ResourceVersions, CompareAsNumbersWithAMissingPartLowest) {
    for (const auto& [older, newer] :
         {std::pair{"1.2", "1.2.0"}, {"1.9", "1.10"}, {"1.9.9.9", "2.0"}, {"", "0.0"}}) {
        EXPECT_FALSE(ResourcesUpdater::CompareVersion(older, newer)) << older;
        EXPECT_TRUE(ResourcesUpdater::CompareVersion(newer, older)) << older;
        EXPECT_TRUE(ResourcesUpdater::CompareVersion(newer, newer)) << older;
    }
}

TEST_F(ResourcesUpdaterTest, MovesThePackagedFilesThenFetchesOnlyWhatChanged) {
    const std::vector<File> packaged{{"", "same", "1"}, {"ui", "changed", "22"}, {"", "old", "3"}};
    m_Content.Write("StreamingAssets/ResVersion.xml", ListOf("1.0", packaged));
    for (const File& file : packaged) {
        m_Content.Write("StreamingAssets/" + file.Location(), file.m_Bytes);
    }
    Publish("1.1", {packaged[0], {"ui", "changed", "new"}, {"a/b", "added", "4444"}});

    // Progress counts bytes. The packaged files have 1, 2 and 1, hence 1/4, 3/4, 4/4; the update
    // fetches 3 and 4, hence 3/7 and 7/7, with the unchanged file left out of the total.
    ExpectRun("move 1/4 3/4 4/4 moved update 3/7 7/7 done");

    EXPECT_THAT(Fetched(), ElementsAre("/ResVersion.xml", "/ui/changed.w", "/a/b/added.w"));
    EXPECT_EQ(ReadFile(Local("same.w")), "1");
    EXPECT_EQ(ReadFile(Local("ui/changed.w")), "new");
    EXPECT_FALSE(fs::exists(Local("old.w")));
    EXPECT_EQ(SavedVersion(), "1.1");
    EXPECT_FALSE(m_Updater);

    Launch();
    // With the files in place and the same version published, neither phase has anything to do.
    ExpectRun("moved done");
}

TEST_F(ResourcesUpdaterTest, AFailedFetchKeepsTheEarlierFileAndIsResumedAfterARestart) {
    Install("1.0", {{"", "a", "1"}, {"", "b", "1"}});
    Publish("1.1", {{"", "a", "2"}, {"", "b", "2"}});

    // These bytes do not match the hash in the list, which is error5. The 503 below comes with the
    // right bytes and is still refused, as error6.
    m_Server.Serve("/b.w", "forged");
    ExpectRun("moved update 1/2 error5 ");
    m_Server.Serve("/b.w", "2", 503);
    ExpectRun("moved update error6 ");
    EXPECT_EQ(ReadFile(Local("b.w")), "1");
    EXPECT_EQ(SavedVersion(), "1.0");

    Launch();
    m_Server.Serve("/b.w", "2");
    // The total is 1, not 2: a.w was stored in the first run and is not fetched again, although
    // the saved version stayed at 1.0 until the update was whole.
    ExpectRun("moved update 1/1 done");
    EXPECT_THAT(Fetched(), ElementsAre("/ResVersion.xml", "/b.w"));
}

TEST_F(ResourcesUpdaterTest, AFailedWriteIsNoCompletionAndMayBeRetriedFromItsOwnEvent) {
    Install("1.0", {{"", "b", "1"}});
    Publish("1.1", {{"", "a", "2"}, {"", "b", "2"}});
    // A folder with the file's name makes the write fail. The run still goes on to b.w, but the
    // new version is not saved.
    fs::create_directories(Local("a.w"));

    ExpectRun("moved update error3 1/2 ");
    EXPECT_EQ(SavedVersion(), "1.0");

    // This listener runs after the one from Launch, so "error3" is noted before the retry starts
    // from inside the event. Only a.w is left to fetch by then.
    m_Updater->UpdateErrorEvent.AddListener([this](ErrorState) {
        fs::remove(Local("a.w"));
        m_Updater->PrepareResource();
    });
    ExpectRun("moved update error3 moved update 1/1 done");
    EXPECT_EQ(ReadFile(Local("a.w")), "2");
}

TEST_F(ResourcesUpdaterTest, EntriesThatLeaveTheFolderAreNeitherFetchedNorDeleted) {
    const fs::path outside = UserData::Folder() / "victim.w";
    ASSERT_FALSE(WriteFile(outside, "mine"));
    ASSERT_FALSE(WriteFile(Local("ResVersion.xml"), ListOf("1.0", {{"a/../..", "victim", "0"}})));
    // The folder has to exist for "a/../.." to resolve to the one above, where the victim lies.
    fs::create_directories(Local("a"));
    Publish("1.1", {{"..", "victim", "x"},
                    {"", "../victim", "x"},
                    {UserData::Folder(), "victim", "x"},
                    {"", "fine..name", "1"}});

    // The refused entries do not count in the total either: one byte is expected, that of the name
    // with two dots inside, which is an ordinary name.
    ExpectRun("moved update 1/1 done");

    EXPECT_THAT(Fetched(), ElementsAre("/ResVersion.xml", "/fine..name.w"));
    EXPECT_EQ(ReadFile(outside), "mine");
}

// A list nobody serves, broken XML, another root, a version of one part or with a letter, and a
// size that is no number all end in error1. The same updater can be run again after each.
TEST_F(ResourcesUpdaterTest, UnusableListsAreReported) {
    ExpectRun("moved error1 ");
    for (const char* list :
         {"<VersionAssets", "<Other/>", R"(<VersionAssets Version="7"/>)",
          R"(<VersionAssets Version="1.x"/>)",
          R"(<VersionAssets Version="1.0"><VersionAsset ID="a" Size="big"/></VersionAssets>)"}) {
        SCOPED_TRACE(list);
        m_Server.Serve("/ResVersion.xml", list);
        ExpectRun("moved error1 ");
    }

    Launch();
    ASSERT_FALSE(WriteFile(Local("ResVersion.xml"), "garbage"));
    Publish("1.0", {{"", "a", "1"}});
    ExpectRun("error2 moved update 1/1 done");

    // Larger than the client writes: set aside unread, and everything is fetched afresh.
    Launch();
    fs::resize_file(Local("ResVersion.xml"), ResourceVersionList::kLargestFile + 1);
    // a.w is still in the folder from the run before, yet it is fetched again: without a readable
    // list nothing counts as installed.
    ExpectRun("error2 moved update 1/1 done");
    EXPECT_TRUE(fs::exists(Local("ResVersion.xml.corrupt")));
    EXPECT_THAT(m_Log.Problems(), HasSubstr("ResVersion.xml is unreadable (it holds"));
}

TEST_F(ResourcesUpdaterTest, PackedFilesAreCheckedAsServedAndStoredUnpacked) {
    const std::string packed = BytesFromHex("5d00000400ffffffffffffffff00379c88d87a7bfffff7804000");
    Publish("1.0", {{"", "cut", packed.substr(0, 10)}, {"", "whole", packed}});
    m_Updater->IsNeedDecompressLZMA = true;

    // Hash and size describe the packed bytes, so the cut file passes the check and fails at
    // unpacking, with the same error as a failed write. Its 10 bytes stay in the total but are
    // never counted as done.
    ExpectRun(fmt::format("moved update error3 {}/{} ", packed.size(), packed.size() + 10));

    EXPECT_EQ(ReadFile(Local("whole.w")), "ore");
    EXPECT_FALSE(fs::exists(Local("cut.w")));
}

}  // namespace
}  // namespace lodestep
