/*
 * Answers the login connection: it echoes pings, verifies an account under either of two message
 * ids, and closes the link on other requests or an undecodable body. Verify leaves a fresh random
 * signature in the Player and returns it with the game port. The client then presents it to
 * Realm::LogIn, which checks it against that same Player.
 */
#include "devserver/realm/LoginService.h"

#include <openssl/rand.h>

#include "devserver/realm/Names.h"
#include "engine/base/Log.h"

namespace lodestep::devserver {
namespace {

constexpr size_t kLongestLogin = 32;
constexpr int kSignatureSize = 32;

}  // namespace

void LoginService::OnPacket(Link& link, const Packet& packet) {
    const NetMessageID id = packet.m_head.m_shMessageID;
    if (id == NetMessageID::MSG_CLIENT_PING) {
        link.Send(id, packet.m_body);
        return;
    }
    const auto request = CodeEngine::decode<CRequestAccountVerify>(packet.m_body);
    if (!request ||
        (id != NetMessageID::MSG_ACCOUNT_VERIFY && id != NetMessageID::MSG_WHITE_ACCOUNT_VERIFY)) {
        Log::Warning("Dropping a client over {} at login", ToString(id));
        link.Close();
        return;
    }
    try {
        link.Send(id, CodeEngine::encode(Verify(request->m_strAccount)).value());
    } catch (const std::runtime_error& failure) {
        link.Send(id, CodeEngine::encode(RefusalReply{1, failure.what()}).value());
    }
}

CResponseAccountVerify LoginService::Verify(const std::string& login) {
    // Must come before the lookup, which saves a new account for a name it does not know.
    Require(IsFitName(login, kLongestLogin), "账号不合法");
    Player& player = m_Realm.FindOrRegister(login);
    Bytes signature(kSignatureSize);
    Require(RAND_bytes(signature.data(), kSignatureSize) == 1, "服务器繁忙");
    // Replaces the previous signature, so only the latest verification can be used to log in.
    player.m_Signature = signature;
    return {.m_strAccount = login,
            .m_iUin = player.Uin(),
            .m_szSignature = signature,
            .m_szConnectorIP = "127.0.0.1",
            .m_shConnectorPort = m_GamePort};
}

}  // namespace lodestep::devserver
