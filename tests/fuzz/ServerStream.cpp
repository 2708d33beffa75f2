// A client's byte stream into the local server: at the login server, at the game server before
// logging in, in the town, and in a solo run. The server drops what makes no sense and carries on;
// a failure other than a malformed request, caught anywhere, is a fault.
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "content/tables/Tables.h"
#include "devserver/features/Features.h"
#include "devserver/realm/LoginService.h"
#include "engine/assets/Assets.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "fuzz/FuzzStream.h"
#include "protocol/CommonProto.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/lobby/PlayerMessages.h"
#include "protocol/lobby/TownMessages.h"
#include "protocol/scene/SceneMessages.h"
#include "protocol/scene/SceneRequests.h"

namespace lodestep::devserver {
namespace {

constexpr float kTick = 0.05f;

// The tables are loaded once, on the first call, and shared by every server built later.
// LLVMFuzzerInitialize makes that first call, so the loading is not part of any input's run.
const Tables& ShippedTables() {
    static Tables tables(FolderTableSource(Assets::DefaultFolder() / "Resources/Config"));
    [[maybe_unused]] static const bool loaded = (tables.LoadAll(), true);
    return tables;
}

// Holds what the server sent, so that the uin and signature of a login can be read from it.
class FuzzLink : public Link {
public:
    explicit FuzzLink(Service& service) : m_Service(service) {}

    void Send(NetMessageID id, ByteSpan body) override {
        // After Close nothing more is recorded, so Latest finds only what was sent while the link
        // was open.
        if (!m_Closed) {
            m_Received.push_back({{.m_shMessageID = id}, Bytes(body.begin(), body.end())});
        }
    }
    void Close() override { m_Closed = true; }

    // Hands the message straight to the service as a packet, without framing it into bytes. The
    // head carries the link's uin and signature, so these must be set before posting as a
    // logged-in player; a new link posts with 0 and an empty signature.
    template <typename Message>
    void Post(const Message& message, NetMessageID id = Message::kId) {
        m_Service.OnPacket(*this,
                           {{.m_iUin = m_Uin, .m_shMessageID = id, .m_szOptional = m_Signature},
                            CodeEngine::encode(message).value()});
    }

    // Feeds a stream as the transport would, and hangs up as it would.
    void Feed(ByteSpan stream) {
        // Takes packets until the splitter has none left to give or the service closes the link.
        // OnClosed follows in both cases.
        PacketSplitter splitter(PacketDirection::ToServer);
        splitter.Append(stream);
        for (auto packet = splitter.Next(); packet && !m_Closed; packet = splitter.Next()) {
            m_Service.OnPacket(*this, *packet);
        }
        m_Service.OnClosed(*this);
    }

    template <typename Message>
    std::optional<Message> Latest(NetMessageID id = Message::kId) const {
        // Searched from the back, so when several replies share an id the newest one is decoded.
        for (auto packet = m_Received.rbegin(); packet != m_Received.rend(); ++packet) {
            if (packet->m_head.m_shMessageID == id) {
                return CodeEngine::decode<Message>(packet->m_body);
            }
        }
        return std::nullopt;
    }

    int m_Uin = 0;
    Bytes m_Signature;
    std::deque<Packet> m_Received;
    bool m_Closed = false;

private:
    Service& m_Service;
};

// Count is not a stage but the divisor for the input's first byte: a byte of 6 gives 6 % 4 = 2,
// which is Town.
enum class Stage { Login, BeforeLogin, Town, SoloRun, Count };

// The order of the members matters, as they are built from the top down: the folder before the
// database in it, the store before the realm, the realm before the login service. Destruction runs
// the other way, so the links go first and the folder last.
struct Server {
    TemporaryFolder m_Folder;
    AccountStore m_Store{m_Folder.Path() / "accounts.sqlite"};
    Realm m_Realm{ShippedTables(), m_Store, RealmOptions{true, 1, LODESTEP_STAGES_FILE}};
    LoginService m_Login{m_Realm, 1};
    // A deque, because emplace_back leaves references to its elements valid. LogIn returns such a
    // reference, and a vector could move the links as it grows.
    std::deque<FuzzLink> m_Links;

    Server() { AddFeatures(m_Realm); }

    // Goes through a whole login. The login server's reply gives the uin and signature, which a
    // second link then carries to the realm for the game login, the new role, the game data and
    // the entry into the town. Each later request relies on the link already having that identity.
    FuzzLink& LogIn(const std::string& name) {
        FuzzLink verifier(m_Login);
        verifier.Post(CRequestAccountVerify{name, "-"}, NetMessageID::MSG_ACCOUNT_VERIFY);
        // Without a reply value() throws, so a failed login can't go on unnoticed with a uin of 0.
        const auto verified =
            verifier.Latest<CResponseAccountVerify>(NetMessageID::MSG_ACCOUNT_VERIFY).value();
        FuzzLink& link = m_Links.emplace_back(m_Realm);
        link.m_Uin = verified.m_iUin;
        link.m_Signature = verified.m_szSignature;
        link.Post(CRequestGameLogin{name, link.m_Uin, -1});
        link.Post(CRequestCreateRole{link.m_Uin, 1, name});
        link.Post(CommonProto(0), NetMessageID::MSG_GET_GAME_DATA);
        link.Post(CRequestEnterRoom{kTownRoomID});
        return link;
    }

    // The link must come from LogIn, since both messages carry its uin. The challenge is posted
    // first, and the loading progress then reports on the run it asked for.
    void StartRun(FuzzLink& link) {
        link.Post(CRequestCommonChallenge{link.m_Uin, 1, 1});
        link.Post(RequestSceneLoadedProgress{link.m_Uin, 1});
    }
};

[[noreturn]] void Fail(std::string_view what) {
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "server stream: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

// What the wallet keeps to, whatever was asked of it.
void CheckAccount(const Account& account) {
    constexpr int kMostHeld = 999'999'999;
    // The lower bound catches spending more than was held, and also a sum that wrapped around to a
    // negative number; the upper bound is inclusive.
    const auto isHeld = [](int count) { return count >= 0 && count <= kMostHeld; };
    for (const auto& [type, amount] : account.m_Money) {
        if (!isHeld(amount)) {
            Fail(fmt::format("{} holds {} of money {}", account.m_Login, amount,
                             static_cast<int>(type)));
        }
    }
    for (const auto& [prop, count] : account.m_Props) {
        if (!isHeld(count)) {
            Fail(fmt::format("{} holds {} of prop {}", account.m_Login, count, prop));
        }
    }
    // The level has only a lower bound here, while experience has the same range as money and
    // props.
    if (account.m_Level < 1 || !isHeld(account.m_Exp)) {
        Fail(fmt::format("{} is at level {} with {} experience", account.m_Login, account.m_Level,
                         account.m_Exp));
    }
}

}  // namespace
}  // namespace lodestep::devserver

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace lodestep;
    // The realm drops a client over any failure; only a malformed request deserves that.
    Log::OnWritten().AddListener([](LogLevel, std::string_view line) {
        // A line such as "Dropping a client over X: out of range" aborts, while the same line
        // ending in ": malformed request" passes. A line without ": " names no failure and passes
        // too.
        if (line.starts_with("Dropping a client over") && line.find(": ") != line.npos &&
            !line.ends_with(": malformed request")) {
            devserver::Fail(line);
        }
    });
    devserver::ShippedTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lodestep;
    using namespace lodestep::devserver;
    // The count runs on across inputs, so it is compared with its value from before the server was
    // built. Failures during the setup therefore count as well.
    const int failuresBefore = CaughtFailureCount();
    FuzzInput input(data, size);
    const auto stage = static_cast<Stage>(input.Byte() % static_cast<int>(Stage::Count));

    // Built anew for each input, with its own folder and database, so a result depends on that
    // input alone and can be replayed.
    Server server;
    // Someone else in the town, for the social requests to find.
    server.LogIn("bystander");
    FuzzLink* link = nullptr;
    switch (stage) {
        case Stage::Login:
            link = &server.m_Links.emplace_back(server.m_Login);
            break;
        case Stage::BeforeLogin:
            link = &server.m_Links.emplace_back(server.m_Realm);
            break;
        case Stage::Town:
            link = &server.LogIn("fuzzer");
            break;
        case Stage::SoloRun:
            link = &server.LogIn("fuzzer");
            server.StartRun(*link);
            break;
        // The remainder above can't give Count, so link is set by the time it is used.
        case Stage::Count:
            break;
    }
    // Made after the switch, because LogIn fills in the uin and signature. At the Login and
    // BeforeLogin stages they are still 0 and empty.
    const CSPackageHead head{.m_iUin = link->m_Uin, .m_szOptional = link->m_Signature};
    link->Feed(FuzzStream(input, PacketDirection::ToServer, head));
    // Feed has already hung up, so these three ticks, 0.15 seconds of server time, run the realm
    // after the client has left.
    for (int tick = 0; tick < 3; ++tick) {
        server.m_Realm.Tick(kTick);
    }
    if (CaughtFailureCount() != failuresBefore) {
        Fail("a failure was caught");
    }
    for (const FuzzLink& each : server.m_Links) {
        // The bystander's account is checked as well as the fuzzer's. A link for which the realm
        // finds no player is skipped.
        if (const Player* player = server.m_Realm.FindPlayer(each.m_Uin)) {
            CheckAccount(player->Data());
        }
    }
    return 0;
}
