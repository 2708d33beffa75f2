/*
 * Drives a whole realm through test clients and checks accounts, logins, notices to players, the
 * console and the store's refusals. Requests go in with Post or Ask, and what the server says
 * unasked is taken from a client's inbox; Arrange changes an account directly, in a transaction.
 * The store tests damage the file on disk, so they first drop the realm and then the store that
 * holds it open. Restart then reads the same file again, which is how saving is proved.
 */
#include "RealmFixture.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "devserver/accounts/Wallet.h"
#include "protocol/CommonProto.h"
#include "protocol/lobby/ChatMessages.h"
#include "protocol/lobby/TownMessages.h"
#include "support/LogCapture.h"

namespace lodestep::devserver {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Writes one row's document behind the store's back, as a damaged or hand-edited file has it.
void OverwriteRow(const std::filesystem::path& file, int uin, const std::string& document) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_stmt* update = nullptr;
    // The statement binds the text and the uid instead of pasting them in, so quotes in the JSON
    // need no escaping.
    sqlite3_prepare_v2(database, "UPDATE accounts SET document = ? WHERE uin = ?", -1, &update,
                       nullptr);
    sqlite3_bind_text(update, 1, document.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(update, 2, uin);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    // An uid without a row would still step to SQLITE_DONE. Counting the changed row keeps a test
    // from going on with an undamaged file.
    EXPECT_EQ(sqlite3_changes(database), 1);
    sqlite3_finalize(update);
    sqlite3_close(database);
}

TEST_F(RealmTest, ARoleIsCreatedOnceUnderAFitNameAndSurvivesARestart) {
    Join("阿矿");
    TestClient& client = LogIn("second");
    EXPECT_EQ(client.Ask<CResponseGetGameData>(CommonProto(0)).m_iResultID, kResultNoRole);

    // In order: an unknown template, the name the first player took, a blank, a line break, a byte
    // that is not UTF-8, and 13 characters. None of these may leave a role behind, or the good
    // request below would be refused.
    const CRequestCreateRole refused[] = {{0, 999, "石头"}, {0, 1, "阿矿"},
                                          {0, 1, " "},      {0, 1, "a\nb"},
                                          {0, 1, "\xFF"},   {0, 1, "1234567890123"}};
    for (const CRequestCreateRole& request : refused) {
        EXPECT_NE(client.Ask<CResponseCreateRole>(request).m_nResultID, 0) << request.m_szRoleName;
    }
    EXPECT_EQ(client.Ask<CResponseCreateRole>(CRequestCreateRole{0, 4, "石头"}).m_nResultID, 0);
    // The name is free and the template is good; it is refused because this account has its role
    // by now.
    EXPECT_NE(client.Ask<CResponseCreateRole>(CRequestCreateRole{0, 1, "木头"}).m_nResultID, 0);
    // Granted outside a request, so finding the 7 props after the restart shows that Arrange saves
    // too.
    Arrange(client, [](Account& account) { GrantProp(account, 4212, 7); });

    Restart();
    const auto snapshot = LogIn("second").Ask<CResponseGetGameData>(CommonProto(0));
    EXPECT_EQ(snapshot.m_szPlayerName, "石头");
    EXPECT_EQ(snapshot.m_iTemplateID, 4);
    EXPECT_EQ(snapshot.m_listEquip.size(), 5u);
    EXPECT_THAT(snapshot.m_listProp, testing::Contains(CPropInfo{4212, 7}));
}

TEST_F(RealmTest, AGameLoginNeedsThatAccountsSignature) {
    TestClient& victim = Join("victim");
    // Verified under its own login, which gives this client a signature, but not one for the
    // victim's account.
    TestClient& thief = Verify("thief");
    const CRequestGameLogin claim{"victim", victim.m_Uin, kNoScene};
    EXPECT_NE(thief.Ask<CResponseGameLogin>(claim).m_shResultID, 0);
    // The header names the victim's uid, yet the sender has not logged in. The empty inbox shows
    // that a uid in a message does not stand for a login.
    thief.Post(CommonProto(victim.m_Uin), NetMessageID::MSG_GET_GAME_DATA);
    EXPECT_THAT(thief.m_Inbox, IsEmpty());
    EXPECT_FALSE(victim.m_Closed);
}

TEST_F(RealmTest, ASecondLoginKicksTheFirst) {
    TestClient& first = Join("one");
    TestClient& second = LogIn("one");
    EXPECT_EQ(first.TakeAll<CNotifyKickPlayer>().size(), 1u);
    EXPECT_TRUE(first.m_Closed);
    // The kicked connection ends after the second login has taken over the account. Its hangup
    // must not log out the player who is now served through the other connection.
    first.Hangup();
    EXPECT_EQ(second.Ask<CResponseGetGameData>(CommonProto(0)).m_iResultID, 0);
}

TEST_F(RealmTest, AMalformedRequestDropsOnlyItsSender) {
    TestClient& vandal = Join("vandal");
    TestClient& other = Join("other");
    // The id announces a request for a role, but the body is a bare CommonProto without template
    // or name, so it cannot be read as one.
    vandal.Post(CommonProto(0), CRequestCreateRole::kId);
    EXPECT_TRUE(vandal.m_Closed);
    EXPECT_FALSE(other.m_Closed);
}

TEST_F(RealmTest, ARefusalUndoesWhatTheRequestHadAlreadyPaid) {
    TestClient& client = Join("buyer");
    const int gold = PlayerOf(client).Data().Money(MoneyType::Gold);
    // The order matters: the gold is paid first, and then the prop is found missing. With the
    // payments swapped, the refusal would come before there was anything to undo.
    const auto buy = [](Account& account) {
        Pay(account, MoneyType::Gold, 10);
        PayProp(account, 4212, 1);
    };
    EXPECT_THROW(Arrange(client, buy), Refusal);
    EXPECT_EQ(PlayerOf(client).Data().Money(MoneyType::Gold), gold);
    // No notice of the 10 gold may go out either, or the client would show a balance the server
    // does not have.
    EXPECT_THAT(client.m_Inbox, IsEmpty());

    Arrange(client, [](Account& account) { GrantProp(account, 4212, 1); });
    Arrange(client, buy);
    const auto news = client.Take<CNotifyGameItemData>();
    // The lists carry new totals, not differences: gold stands at 10 less than before, and the
    // prop, granted once and paid once, at 0.
    EXPECT_THAT(news.m_listUpdateMoney, ElementsAre(CMoneyInfo{1, gold - 10}));
    EXPECT_THAT(news.m_listUpdateProp, ElementsAre(CPropInfo{4212, 0}));
}

TEST_F(RealmTest, EveryLevelGainedIsAnnounced) {
    TestClient& client = Join("hero");
    // The largest int also checks that the sum of experience does not overflow on its way through
    // the levels.
    Arrange(client, [](Account& a) { Grant(a, ShippedTables(), MoneyType::Exp, INT32_MAX); });
    const auto levels = client.TakeAll<CNotifyPlayerLevel>();
    // Guards the loop below, which would pass on an empty list.
    ASSERT_GT(levels.size(), 6u);
    for (size_t i = 0; i < levels.size(); ++i) {
        // A new role is level 1, so notice 0 announces level 2, notice 1 level 3, and so on
        // without a gap.
        EXPECT_EQ(levels[i].m_iLevel, static_cast<int>(i) + 2);
    }
    // The attributes are sent once for the whole grant, not once a level.
    EXPECT_EQ(client.TakeAll<CNotifyAttrInfo>().size(), 1u);
}

TEST_F(RealmTest, TheTownTellsOthersOfArrivalsMovesAndDepartures) {
    // The watcher must join first: Join empties the inbox, so the walker's arrival is still in it
    // later.
    TestClient& watcher = Join("watcher");
    TestClient& walker = Join("walker");
    walker.Post(CRequestUpdateLobbyPos{3, {9.0f, 5.0f}});
    const auto roster = watcher.Ask<CResponseRoomPlayer>(CommonProto(0)).m_stPlayerList;
    ASSERT_EQ(roster.size(), 2u);
    // The roster includes the one who asks, in order of arrival, so the walker is entry 1 with the
    // position it just posted.
    EXPECT_EQ(roster[1].m_vPos, Vector2(9.0f, 5.0f));
    walker.Hangup();

    std::vector<eEventType> seen;
    for (const auto& notice : watcher.TakeAll<CNotifyLobbyEvent>()) {
        seen.push_back(notice.m_stEventList.at(0).m_eEventType);
    }
    EXPECT_THAT(seen, ElementsAre(eEventType::eEventAddPlayer, eEventType::eEventUpdatePlayer,
                                  eEventType::eEventDeletePlayer));
    // The walker is not told of its own move or departure.
    EXPECT_THAT(walker.TakeAll<CNotifyLobbyEvent>(), IsEmpty());
}

TEST_F(RealmTest, TheConsoleObeysOnlyWhereItIsAllowed) {
    for (const bool allowed : {false, true}) {
        Restart(allowed);
        std::string heard;
        // Restart made a new realm, so the listener has to be added in each pass.
        m_Realm->Events().m_Console.Listen([&](Player&, const ConsoleCommand& command) {
            heard = fmt::format("{} {}", command.m_Word, command.m_Amount);
        });
        const LogCapture log;
        // In the second pass the account already has its role. Join still works: the request for
        // another is refused, the name matches, and the inbox is cleared.
        Join("cheat").Post(CRequestGMCommand{{}, "gold120"});
        // The word and the amount are split where the digits begin, without a space between them.
        EXPECT_EQ(heard, allowed ? "gold 120" : "");
        EXPECT_EQ(log.All().find("Refusing console command \"gold120\"") != std::string::npos,
                  !allowed)
            << log.All();
    }
}

// The protocol has no answer to a command: what the console does not carry out, it tells its own
// player alone, as a line of the world channel.
TEST_F(RealmTest, TheConsoleTellsItsPlayerWhatItDidNotCarryOut) {
    struct Case {
        bool m_Allowed;
        std::string m_Command;
        std::string m_Heard;
    };
    // An empty m_Heard means the command was carried out and must be met with silence. The cases
    // with text cover a closed console, an unknown word, ids without a row, a missing number, a
    // bad number and an empty command. Spaces around a command do not count, as " level 3 " shows.
    const Case cases[] = {
        {false, "gold120", "服务器没有开启控制台（启动时加上 --allow-console）"},
        {true, "gold120", ""},
        {true, " level 3 ", ""},
        {true, "fly10", "没有“fly10”这个命令"},
        {true, "prop99999", "没有编号为 99999 的道具"},
        {true, "relic1", "没有编号为 1 的密藏"},
        {true, "gold", "命令后面要带一个数，例如 gold100"},
        {true, "gold 12abc", "“12abc”不是整数"},
        {true, " ", "请先输入命令"},
    };
    for (const Case& test : cases) {
        Restart(test.m_Allowed);
        TestClient& cheat = Join("cheat");
        TestClient& other = Join("other");
        cheat.Post(CRequestGMCommand{{}, test.m_Command});
        // The message id is given because the type alone does not say which notice is meant.
        const std::vector<CNotifyLobbyTalk> lines =
            cheat.TakeAll<CNotifyLobbyTalk>(NetMessageID::MSG_NOTIFY_LOBBY_TALK);
        EXPECT_THAT(other.TakeAll<CNotifyLobbyTalk>(NetMessageID::MSG_NOTIFY_LOBBY_TALK), IsEmpty())
            << test.m_Command;
        if (test.m_Heard.empty()) {
            EXPECT_THAT(lines, IsEmpty()) << test.m_Command;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << test.m_Command;
        EXPECT_EQ(lines[0].m_szName, "控制台");
        EXPECT_EQ(lines[0].m_iUin, 0) << "no player's line";
        EXPECT_EQ(lines[0].m_iLevel, 0);
        EXPECT_EQ(lines[0].m_szMessage, test.m_Heard);
        EXPECT_EQ(lines[0].m_iTemplateID, PlayerOf(cheat).Data().m_TemplateId)
            << "a look that the client has a row for";
    }
}

TEST_F(RealmTest, AnUnreadableOrBusyDatabaseIsAnError) {
    // The fixture's own store still has this file open, so a second one finds it busy.
    EXPECT_THROW(AccountStore(m_Folder.Path() / "accounts.sqlite"), StoreError);
    // WriteFile returns an error, so false means it was written. The 4096 bytes are there, but
    // they do not begin with SQLite's header.
    ASSERT_FALSE(WriteFile(m_Folder.Path() / "junk.sqlite", std::string(4096, 'x')));
    EXPECT_THROW(AccountStore(m_Folder.Path() / "junk.sqlite"), StoreError);
}

// SQLite takes an empty file for a new database (and deletes the log beside it): the player's
// accounts would be gone without a word.
TEST_F(RealmTest, AStoreFileThatIsEmptyOrNoStoreIsNamedAndLeftAsItIs) {
    // The realm uses the store, so it goes first; dropping the store then closes the file, which
    // the cases below replace.
    m_Realm.reset();
    m_Store.reset();
    const std::filesystem::path file = m_Folder.Path() / "accounts.sqlite";
    const std::filesystem::path log = file.string() + "-wal";
    // A sound SQLite database, but with someone else's table: opening it succeeds, and just a look
    // at its tables tells that it is no store.
    const auto makeOtherDatabase = [&] {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_exec(database, "CREATE TABLE notes (text TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(database);
    };
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { ASSERT_FALSE(WriteFile(file, "")); }, "the file is empty, so it holds no accounts"},
        {[&] { ASSERT_FALSE(WriteFile(file, std::string(4096, 'x'))); },
         "it is no database, so it"},
        {makeOtherDatabase, "the database has no table of accounts"},
        {[&] { std::filesystem::create_directory(file); }, "it is not a file"},
    };
    for (const auto& [damage, complaint] : cases) {
        SCOPED_TRACE(complaint);
        // Clears what the last case left, which may be a file or a folder, so that each damage
        // starts from nothing.
        std::filesystem::remove_all(file);
        damage();
        // Written after the damage, because one case makes its database with SQLite, which would
        // take a log beside it as its own.
        ASSERT_FALSE(WriteFile(log, "the log of the last writes"));
        // A directory has no bytes to compare, so it gets a placeholder and the comparison below
        // is skipped.
        const auto before = std::filesystem::is_directory(file) ? "" : ReadFile(file).value();
        try {
            AccountStore store(file);
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            EXPECT_THAT(error.what(), HasSubstr(file.string() + ": "));
            EXPECT_THAT(error.what(), HasSubstr(complaint));
            EXPECT_THAT(error.what(), HasSubstr("the server does not start on it and leaves it"));
        }
        if (!std::filesystem::is_directory(file)) {
            EXPECT_EQ(ReadFile(file), before);
        }
        // The log may hold writes that are not in the main file yet, so it has to survive the
        // refusal as well.
        EXPECT_EQ(ReadFile(log), "the log of the last writes");
        std::filesystem::remove(log);
    }
}

// Two accounts saved by a server that has since stopped.
class SavedAccountsTest : public RealmTest {
protected:
    // Logging in is enough to create an account; no role is needed. The realm is gone afterwards,
    // but m_Store stays open, so a test must reset it before it touches the file.
    SavedAccountsTest() {
        LogIn("miner");
        LogIn("digger");
        m_First = PlayerOf(m_Clients[0]).Data();
        m_Second = PlayerOf(m_Clients[1]).Data();
        m_Clients.clear();
        m_Realm.reset();
    }

    // Copies, since the players they were read from go with the realm.
    Account m_First;
    Account m_Second;
};

// One row of 300 MB took the server to 1.19 GB.
TEST_F(SavedAccountsTest, AnAccountTooLargeToLoadIsLeftOutByNameAndTheOthersAreServed) {
    // Closes the file, which could not be written from outside while the store held it.
    m_Store.reset();
    // The padding alone is 4 << 20 = 4,194,304 bytes, exactly 4 MiB; the other fields put the
    // document over the limit. It is valid JSON otherwise, so size is the sole ground for leaving
    // it out.
    const std::string large = fmt::format(R"({{"uin": {}, "login": "digger", "pad": "{}"}})",
                                          m_Second.m_Uin, std::string(size_t{4} << 20, 'x'));
    OverwriteRow(m_Folder.Path() / "accounts.sqlite", m_Second.m_Uin, large);

    const LogCapture log;
    Restart();
    EXPECT_NE(m_Realm->FindPlayer(m_First.m_Uin), nullptr);
    EXPECT_EQ(m_Realm->FindPlayer(m_Second.m_Uin), nullptr);
    // The log must name the row and its exact size, since the player concerned simply finds no
    // account.
    EXPECT_THAT(log.Problems(), HasSubstr(fmt::format("accounts.sqlite: the account of row {} "
                                                      "holds {} bytes, more than the 4 MiB",
                                                      m_Second.m_Uin, large.size())));
    // A new account does not take the row that was left out.
    EXPECT_GT(LogIn("newcomer").m_Uin, m_Second.m_Uin);
}

TEST_F(RealmTest, AFolderThatCannotBeWrittenIsCalledReadOnly) {
    // Permission bits do not hold back the superuser, so the store would open and the test would
    // fail for no fault of the server.
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes in any folder";
    }
    const TemporaryFolder folder;
    // Without a store the file would have to be created; with one it exists and may itself be
    // written, but SQLite still needs the folder for its log.
    for (const bool hasStore : {false, true}) {
        if (hasStore) {
            // A temporary that closes the store at the end of the statement, while the folder can
            // still be written.
            AccountStore(folder.Path() / "accounts.sqlite").Save(std::array<const Account*, 0>{});
        }
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        try {
            AccountStore store(folder.Path() / "accounts.sqlite");
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            EXPECT_THAT(error.what(), HasSubstr(folder.Path().string() + " is read-only"));
        }
        // Given back so that the next pass can create its store and the folder's files can be
        // deleted at the end.
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
}

// Two players would be given one account, or the second one none.
TEST_F(SavedAccountsTest, AccountsThatShareALoginOrUidStopTheStart) {
    // Each clash changes one half of the second account. With uids 1 and 2, the first case leaves
    // uid 2 but takes account 1's login; the second puts uid 1 into the document of row 2 and
    // keeps the login.
    const std::pair<Account, std::string> cases[] = {
        {Account{.m_Uin = m_Second.m_Uin, .m_Login = m_First.m_Login}, "same login"},
        {Account{.m_Uin = m_First.m_Uin, .m_Login = m_Second.m_Login}, "same uid"},
    };
    for (const auto& [clash, what] : cases) {
        // Writes both accounts afresh, which mends the row that the previous pass overwrote.
        m_Store->Save(std::array{&m_First, &m_Second});
        m_Store.reset();
        OverwriteRow(m_Folder.Path() / "accounts.sqlite", m_Second.m_Uin,
                     fmt::format(R"({{"uin": {}, "login": "{}"}})", clash.m_Uin, clash.m_Login));
        try {
            Restart();
            ADD_FAILURE() << "started";
        } catch (const StoreError& error) {
            // The row and the uid are named apart because they can differ: the row is the key in
            // the table, the uid comes from the document.
            EXPECT_THAT(error.what(),
                        HasSubstr(fmt::format("row {} (uid {}, login \"{}\") and row {} (uid {}, "
                                              "login \"{}\") have the {}",
                                              m_First.m_Uin, m_First.m_Uin, m_First.m_Login,
                                              m_Second.m_Uin, clash.m_Uin, clash.m_Login, what)));
        }
        // Drops whatever the failed Restart left, then opens the store again for the next pass's
        // Save. Opening has to work although the clashing rows are still there.
        m_Realm.reset();
        m_Store.emplace(m_Folder.Path() / "accounts.sqlite");
    }
}

}  // namespace
}  // namespace lodestep::devserver
