// The client's HTTP requests. Each is a routine that ends by handing the answer's text to its
// callback, or the empty text after a failure.
#pragma once

#include "core/Value.h"
#include "engine/objects/Component.h"
#include "engine/objects/Routine.h"
#include "engine/platform/HttpRequest.h"

namespace lodestep {

class HttpServer : public Component {
public:
    // The component on the entry object; empty before that exists.
    static Handle<HttpServer> Instance();
    void OnCreate() override;

    // These two start the routine of the like name on this component.
    void LoadHttpConfig(std::string url, CommonObjectDelegate callBack);
    void LoadHttpConfigMore(std::string url, std::string backUrl1, std::string backUrl2,
                            CommonObjectDelegate callBack);

    // A query is appended so that no cache answers: `url` should have none of its own.
    static Routine DownloadHttpConfig(std::string url, CommonObjectDelegate callBack);
    // Tries the addresses in turn until one answers.
    static Routine DownloadHttpConfigMore(std::string url, std::string backUrl1,
                                          std::string backUrl2, CommonObjectDelegate callBack);

    static Routine SendWebForm(std::string url, HttpForm form, CommonStringDelegate callBack);
    static Routine SendBytes(std::string url, std::string arr, CommonStringDelegate callBack);
    // Posts `tryTimes` times, even after a success, and calls back with the latest answer.
    static Routine SendWebFormRepeat(std::string url, HttpForm form, CommonStringDelegate callBack,
                                     int tryTimes);
    static Routine SendBytesRepeat(std::string url, std::string arr, CommonStringDelegate callBack,
                                   int tryTimes);

    // At most once a run.
    void SendGameBug(const std::string& errorContent);
    void SendReqLoginServerInfo(int user, CommonStringDelegate callBack);
    void SendGiftExchange(const std::string& giftCode, CommonStringDelegate callBack);

private:
    int m_BugSendNum = 0;
};

}  // namespace lodestep
