/*
 * Reads the client configuration and picks the login server from it. `Read` stores the values as
 * text, and the environment value then chooses between two address columns each time it is asked
 * for. The address and the name of its column come from the same test, so they agree.
 */
#include "content/tables/settings/ClientDesc.h"

#include "core/XmlHelper.h"

namespace lodestep {

void ClientDesc::Read(const RowReader& row) {
    row("LocalVersion", m_LocalVersion);
    row("ProtoVersion", m_ProtoVersion);
    // Only the bug reports carry it, as it is.
    if (!m_ProtoVersion.empty() && !XmlHelper::IsInt(m_ProtoVersion)) {
        // The odd value is still kept: "1.2" warns and stays "1.2", while an empty one passes
        // silently.
        row.Warn("ProtoVersion", fmt::format("\"{}\" is no whole number", m_ProtoVersion));
    }
    row("DevAndroidPsp", m_DevAndroidPsp);
    row("DevIPhonePsp", m_DevIPhonePsp);
    row("ServerKey", m_ServerKey);
    row("AppKey", m_AppKey);
    row("ClientSkey", m_ClientSkey);
    row("ChannelConfigUrl", m_ChannelConfigUrl);
    row("BackChannelUrl1", m_BackChannelUrl1);
    row("BackChannelUrl2", m_BackChannelUrl2);
    row("DevAndroidConfigUrl", m_DevAndroidConfigUrl);
    row("DevIPhoneConfigUrl", m_DevIPhoneConfigUrl);
    row("QuestionnaireUrl", m_QuestionnaireUrl);
    row("ReleastIP", m_ReleastIP);
    row("DebuggIP", m_DebuggIP);
    row("DevEnvironment", m_DevEnvironment);
    row("LoginType", m_LoginType);
}

namespace {

// Compares text, not numbers: an empty value or "0" means release, but "00" or "false" selects the
// debug address.
bool IsRelease(const std::string& environment) {
    return environment.empty() || environment == "0";
}

}  // namespace

const std::string& ClientDesc::GameIP() const {
    return IsRelease(m_DevEnvironment) ? m_ReleastIP : m_DebuggIP;
}

// The names have to match the columns in `Read`, so that a message points at the value in use.
const char* ClientDesc::GameIPColumn() const {
    return IsRelease(m_DevEnvironment) ? "ReleastIP" : "DebuggIP";
}

}  // namespace lodestep
