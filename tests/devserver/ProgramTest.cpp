// The server's program as a player starts it.
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace lodestep::devserver {
namespace {

using testing::HasSubstr;

// Both paths must end the server with status 1 and a message that quotes the option as it was
// given. The second path is the temporary folder itself, which exists but has nothing named
// Resources in it.
TEST(Program, AContentFolderThatIsNotThereIsNamed) {
    const TempFolder folder;
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {folder.Path() / "no-such", "no-such: there is no such folder"},
        {folder.Path(), ": the folder holds no Resources/"},
    };
    for (const auto& [content, complaint] : cases) {
        const std::filesystem::path output = folder.Path() / "output.txt";
        // The shell sends the server's error stream to the same place as its output, so a
        // complaint on either one lands in output.txt. Because of exec the server takes the
        // shell's place, and Wait sees the server's own exit status.
        ChildProcess server(
            {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", SiblingProgram("lodestep-devserver"),
             "--content=" + content.string(), "--data-dir=" + (folder.Path() / "data").string(),
             "--login-port=0", "--game-port=0", "--http-port=0"},
            output);
        EXPECT_EQ(server.Wait(), 1) << content;
        EXPECT_THAT(ReadFile(output).value_or(""), HasSubstr("--content=" + content.string()));
        EXPECT_THAT(ReadFile(output).value_or(""), HasSubstr(complaint));
    }
}

// What the player is told where they start the server, as scripts/run.sh does.
TEST(Program, AStoreThatIsNoStoreStopsTheStartWithItsReason) {
    const TempFolder folder;
    // Zero bytes in the place of the accounts are the one thing wrong with this start; the content
    // folder is the shipped one.
    folder.Write("data/accounts.sqlite", "");
    const std::filesystem::path output = folder.Path() / "output.txt";
    ChildProcess server(
        {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", SiblingProgram("lodestep-devserver"),
         "--content=" + Assets::DefaultFolder().string(),
         "--data-dir=" + (folder.Path() / "data").string(), "--login-port=0", "--game-port=0",
         "--http-port=0"},
        output);
    EXPECT_EQ(server.Wait(), 1);
    EXPECT_THAT(ReadFile(output).value_or(""),
                HasSubstr((folder.Path() / "data/accounts.sqlite").string() +
                          ": the file is empty, so it holds no accounts"));
    // Still empty: the refused start wrote no new database over it.
    EXPECT_EQ(ReadFile(folder.Path() / "data/accounts.sqlite"), "");
}

}  // namespace
}  // namespace lodestep::devserver
