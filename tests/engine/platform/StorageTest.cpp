/*
 * Checks that preferences and secrets survive a reread, and that damaged, oversized or mistyped
 * data is reported without taking more with it than it must. Each test works in a temporary folder
 * and usually opens a second reader on the same file, so that it sees the disk and not memory.
 * UserData is static: tests that open it on a temporary folder reset it before that folder goes.
 * The keyring tests start this program again in a session of its own.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/platform/UserData.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace lodestep {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

TEST(Files, AFailedWriteIsReportedAndLeavesNothingBehind) {
    const TempFolder folder;
    // The length is given because the text holds a zero byte, where a plain literal would end.
    const std::string bytes("a\0b", 3);
    EXPECT_FALSE(WriteFile(folder.Path() / "taken/file", bytes));

    EXPECT_TRUE(WriteFile(folder.Path() / "taken", "a folder is in the way"));

    EXPECT_EQ(ReadFile(folder.Path() / "taken/file"), bytes);
    EXPECT_EQ(ReadFile(folder.Path() / "taken"), std::nullopt);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Preferences, EveryChangeIsOnDiskAtOnce) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "prefs.json";
    Preferences prefs(file);
    prefs.SetInt("zero", 0);
    prefs.SetString("name", "矿工 \"甲\"\n");
    prefs.SetInt("gone", 1);
    prefs.DeleteKey("gone");

    // Opened while the first object still lives, so the values cannot have been written by its
    // destructor.
    const Preferences reread(file);
    // A stored 0 must not pass for a missing value, which would give 7.
    EXPECT_EQ(reread.GetInt("zero", 7), 0);
    EXPECT_EQ(reread.GetString("name"), "矿工 \"甲\"\n");
    EXPECT_EQ(reread.GetInt("name", 7), 7);
    EXPECT_FALSE(reread.HasKey("gone"));
}

TEST(Preferences, CorruptFilesAreSetAsideNotOverwritten) {
    const TempFolder folder;
    const LogCapture log;
    // The first is cut off; the second is valid JSON, but a list where an object belongs. Both
    // count as corrupt.
    for (const char* damaged : {R"({"Music": 4)", R"(["Music", 4])"}) {
        folder.Write("prefs.json", damaged);
        Preferences prefs(folder.Path() / "prefs.json");
        EXPECT_FALSE(prefs.HasKey("Music"));
        prefs.SetInt("Music", 9);
    }
    // The second corrupt file took the name with a 2, so the first one set aside is still whole.
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.json.corrupt"), R"({"Music": 4)");
    EXPECT_TRUE(fs::exists(folder.Path() / "prefs.json.corrupt2"));
    EXPECT_THAT(log.Problems(), HasSubstr("prefs.json"));
}

TEST(Preferences, AValueOfNeitherTypeCostsThatValueOnly) {
    const TempFolder folder;
    const LogCapture log;
    // A fraction, a list, a number one past the largest 32-bit value and a null fit neither type.
    // The two good values beside them must survive, and the file stays in place.
    folder.Write("prefs.json", R"({"FNPlayerAccount": "miner", "Music": 50.5, "Sound": [],
        "Quality": 4294967296, "Notice": null, "DynamicJoystick": 1})");
    const Preferences prefs(folder.Path() / "prefs.json");
    EXPECT_EQ(prefs.GetString("FNPlayerAccount"), "miner");
    EXPECT_EQ(prefs.GetInt("DynamicJoystick"), 1);
    for (const char* lost : {"Music", "Sound", "Quality", "Notice"}) {
        EXPECT_FALSE(prefs.HasKey(lost)) << lost;
        EXPECT_THAT(log.Problems(), HasSubstr(fmt::format("prefs.json: \"{}\" holds", lost)));
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "prefs.json.corrupt"));
}

// A value of the other type gives the fallback, as a missing one does, and is told once.
TEST(Preferences, AValueOfTheOtherTypeIsToldOnceAndGivesTheFallback) {
    const TempFolder folder;
    folder.Write("prefs.json", R"({"FNPlayerAccount": 42, "Music": "loud"})");
    const Preferences prefs(folder.Path() / "prefs.json");
    // Begun after the file was opened, so it holds only what the reads report. Two rounds of
    // asking must leave one line for each value.
    const LogCapture log;
    for (int asked = 0; asked < 2; ++asked) {
        EXPECT_EQ(prefs.GetString("FNPlayerAccount", "none"), "none");
        EXPECT_EQ(prefs.GetInt("Music", 50), 50);
    }
    const std::string file = (folder.Path() / "prefs.json").string();
    EXPECT_EQ(log.Problems(),
              fmt::format("{0}: \"FNPlayerAccount\" holds 42, where a text belongs; it is not "
                          "used\n{0}: \"Music\" holds \"loud\", where a whole number belongs; it "
                          "is not used\n",
                          file));
}

// Read as it came, a deep value would be built, printed and torn down recursively, and take the
// whole stack before the game has a window. A file of 300 MB with one long value, read whole, took
// the client to 1.5 GB, and was written back whole.
TEST(UserData, ASavedFileTooDeepOrTooLargeIsSetAsideByName) {
    // The first case holds some 200,000 bytes, well below the limit, so only its depth can be the
    // reason. In the second, the 31 extra bytes are the JSON around the long value: 29 before it
    // and 2 after.
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format(R"({{"token": "sesame", "deep": {}{}}})", std::string(100000, '['),
                     std::string(100000, ']')),
         "is unreadable (it is nested deeper than"},
        {fmt::format(R"({{"token": "sesame", "long": "{}"}})",
                     std::string(Preferences::kLargestFile, 'x')),
         fmt::format("is unreadable (it holds {} bytes, more than the 1 MiB it may) and was moved",
                     Preferences::kLargestFile + 31)},
    };
    for (const auto& [damaged, complaint] : cases) {
        for (const char* name : {"preferences.json", "secrets.json"}) {
            const TempFolder folder;
            const LogCapture log;
            folder.Write(name, damaged);
            UserData::Open(folder.Path());
            // The token stood in front of the fault, yet nothing of a damaged file is used.
            EXPECT_EQ(UserData::Prefs().GetString("token"), "");
            EXPECT_EQ(UserData::Secrets().GetString("token"), "");
            // Set aside unchanged, byte for byte. A plain comparison keeps a mismatch from
            // printing the whole file.
            EXPECT_TRUE(ReadFile(folder.Path() / (std::string(name) + ".corrupt")) == damaged);
            EXPECT_THAT(log.Problems(), HasSubstr(fmt::format("{} {}", name, complaint)));
            UserData::Reset();
        }
    }
}

TEST(Preferences, AValueThatWouldMakeTheFileTooLargeIsNotSavedOverIt) {
    const TempFolder folder;
    const LogCapture log;
    const fs::path file = folder.Path() / "prefs.json";
    Preferences prefs(file);
    prefs.SetString("token", "sesame");
    // The value alone fills the limit, so with its key and quotes it must go over. The save is
    // refused and the earlier file stays as it was.
    prefs.SetString("long", std::string(Preferences::kLargestFile, 'x'));
    EXPECT_THAT(log.Problems(), HasSubstr("cannot save " + file.string() + ": it would hold"));

    const Preferences reread(file);
    EXPECT_EQ(reread.GetString("token"), "sesame");
    EXPECT_FALSE(reread.HasKey("long"));
}

TEST(Files, AFileLargerThanTheBoundIsRefusedBeforeItIsRead) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "sparse";
    folder.Write("sparse", "");
    // Sparse: reading it whole would take a gigabyte of memory and seconds.
    fs::resize_file(file, std::uintmax_t{1} << 30);
    std::error_code error;
    EXPECT_FALSE(ReadFile(file, &error, 1 << 20).has_value());
    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(ReadFile(folder.Path() / "absent", &error, 1), std::nullopt);
    // The same empty result as for a file that is too large, so the error code is what tells the
    // two apart.
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    folder.Write("small", "ab");
    // The bound is inclusive: two bytes pass a limit of two.
    EXPECT_EQ(ReadFile(folder.Path() / "small", &error, 2), "ab");
}

TEST(UserData, AGivenFolderKeepsItsSecretsInAnOwnerOnlyFile) {
    const TempFolder folder;
    UserData::Open(folder.Path());
    UserData::Secrets().SetString("token", "sesame");

    UserData::Reset();
    // Nothing is left in memory after the reset, so the value found after reopening came from the
    // file.
    EXPECT_EQ(UserData::Secrets().GetString("token"), "");

    UserData::Open(folder.Path());
    EXPECT_EQ(UserData::Secrets().GetString("token"), "sesame");
    EXPECT_EQ(fs::status(folder.Path() / "secrets.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    UserData::Reset();
}

// The keyring tests run themselves again in a child process with a home and a bus of its own.
class Keyring : public testing::Test {
protected:
    // Set only by RerunUnder. It is what keeps the child from starting a child of its own.
    static bool IsChild() { return std::getenv("LODESTEP_PRIVATE_SESSION") != nullptr; }

    // Runs the current test alone in a new process and returns the status of the shell command, 0
    // when it passed. The environment is wiped except for PATH, and home and runtime folder are
    // temporary, so the user's own keyring and profile are out of reach. The launcher stands where
    // env takes either a command or a further assignment, and the two tests use one each.
    static int RerunUnder(std::string_view launcher) {
        const TempFolder home;
        const std::string command = fmt::format(
            "env -i PATH=\"$PATH\" HOME='{0}' XDG_RUNTIME_DIR='{0}' LODESTEP_PRIVATE_SESSION=1 "
            "{1} '{2}' --gtest_brief=1 --gtest_filter=Keyring.{3}",
            home.Path().string(), launcher, fs::read_symlink("/proc/self/exe").string(),
            testing::UnitTest::GetInstance()->current_test_info()->name());
        return std::system(command.c_str());
    }

    static std::string SecretsFile() {
        return ReadFile(UserData::Folder() / "secrets.json").value_or("");
    }
};

TEST_F(Keyring, HoldsTheDefaultProfilesSecretsAndNoOthers) {
    if (!IsChild()) {
        // Starts a private bus and unlocks a keyring on it with a piped password, then becomes the
        // test program. The final sh only fills $0; without it the program's path would land there
        // and be missing from "$@".
        ASSERT_EQ(RerunUnder("dbus-run-session -- sh -c 'printf test | gnome-keyring-daemon "
                             "--unlock --components=secrets >/dev/null && exec \"$@\"' sh"),
                  0);
        return;
    }
    UserData::OpenDefault();
    const fs::path folder = UserData::Folder();

    // Saved while no keyring ran: still found, and moved by the next write.
    ProtectedStorage(folder / "secrets.json", KeyringUse::Never).SetString("token", "earlier");
    UserData::OpenDefault();
    EXPECT_EQ(UserData::Secrets().GetString("token"), "earlier");
    UserData::Secrets().SetString("token", "芝麻");
    // The write put the secret into the keyring and also took the earlier copy out of the file.
    EXPECT_THAT(SecretsFile(), Not(HasSubstr("token")));

    // A folder given by name has secrets of its own: it sees nothing of the default profile's
    // token, and writing one there must not change the default's, as the reopening below shows.
    UserData::Open(folder / "second");
    EXPECT_EQ(UserData::Secrets().GetString("token"), "");
    UserData::Secrets().SetString("token", "another player's");

    UserData::OpenDefault();
    EXPECT_EQ(UserData::Secrets().GetString("token"), "芝麻");
    UserData::Secrets().SetString("token", "");
    EXPECT_EQ(UserData::Secrets().GetString("token"), "");
}

TEST_F(Keyring, WithoutOneTheFileStandsIn) {
    if (!IsChild()) {
        // An assignment instead of a command: the bus address leads nowhere, so no keyring can be
        // reached.
        ASSERT_EQ(RerunUnder("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"), 0);
        return;
    }
    UserData::OpenDefault();
    UserData::Secrets().SetString("token", "sesame");
    // Opened again so that the token is read back and not remembered; the file is then seen to
    // hold it.
    UserData::OpenDefault();
    EXPECT_EQ(UserData::Secrets().GetString("token"), "sesame");
    EXPECT_THAT(SecretsFile(), HasSubstr("token"));
}

}  // namespace
}  // namespace lodestep
