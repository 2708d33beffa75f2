// The client configuration: versions, keys and addresses that are packed with the application.
#pragma once

#include <string>

#include "content/tables/reading/TableRow.h"

namespace lodestep {

struct ClientDesc : TableRow<ClientDesc> {
    static constexpr TableFormat kFormat{"ClientConfig", "ClientDesc"};

    std::string m_LocalVersion;
    std::string m_ProtoVersion;
    std::string m_DevAndroidPsp;
    std::string m_DevIPhonePsp;
    std::string m_ServerKey;
    std::string m_AppKey;
    std::string m_ClientSkey;
    std::string m_ChannelConfigUrl;
    std::string m_BackChannelUrl1;
    std::string m_BackChannelUrl2;
    std::string m_DevAndroidConfigUrl;  // where the version configuration is fetched
    std::string m_DevIPhoneConfigUrl;
    std::string m_QuestionnaireUrl;
    std::string m_ReleastIP;
    std::string m_DebuggIP;
    std::string m_DevEnvironment;
    std::string m_LoginType;

    void Read(const RowReader& row);

    // The login server of the chosen environment, and the column that gives it.
    const std::string& GameIP() const;
    const char* GameIPColumn() const;
};

}  // namespace lodestep
