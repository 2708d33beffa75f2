/*
 * Drives the HTTP component against a loopback web server, checking both the text that callbacks
 * receive and the requests that reach the server. The callbacks made by the fixture store their
 * text in one optional; Answer steps the world until it is filled and then empties it, ready for
 * the next request. TakeRequests hands over what the server has received since it was last asked.
 */
#include "core/CommonDefine.h"
#include "core/GamePlayer.h"
#include "engine/objects/Node.h"
#include "engine/objects/World.h"
#include "net/HttpServer.h"
#include "support/Eventually.h"
#include "support/LoopbackHttpServer.h"

#include <gmock/gmock.h>

namespace lodestep {
namespace {

using testing::MatchesRegex;

class Http : public testing::Test {
protected:
    Http() {
        CommonDefine::Reset();
        GamePlayer::Reset();
        Node::Create("Entry").AddComponent<HttpServer>();
        m_web.Serve("/good", "answer");
        m_web.Serve("/bad", "error page", 500);
    }

    CommonStringDelegate KeepText() {
        return [this](const std::string& text) { m_answer = text; };
    }
    CommonObjectDelegate KeepArgs() {
        return [this](const Args& args) { m_answer = args[0].Text(); };
    }

    // The callback's text arrives only while the world is being stepped, so the wait has to step
    // it.
    std::string Answer() {
        EXPECT_TRUE(Eventually([this] {
            m_world.Step(0);
            return m_answer.has_value();
        }));
        return std::exchange(m_answer, std::nullopt).value();
    }

    World m_world;
    LoopbackHttpServer m_web;
    std::optional<std::string> m_answer;
};

TEST_F(Http, AConfigurationIsFetchedPastTheCachesAndFailsAsEmpty) {
    HttpServer::Instance()->LoadHttpConfig(m_web.Url("/good"), KeepArgs());
    EXPECT_EQ(Answer(), "answer");
    EXPECT_EQ(m_web.TakeRequests().at(0).m_Target, "/good?p=0");

    HttpServer::Instance()->LoadHttpConfig(m_web.Url("/bad"), KeepArgs());
    EXPECT_EQ(Answer(), "");
}

TEST_F(Http, BackUpsAreTriedOnlyUntilOneAnswers) {
    HttpServer::Instance()->LoadHttpConfigMore(m_web.Url("/bad"), m_web.Url("/good"),
                                               m_web.Url("/bad"), KeepArgs());
    EXPECT_EQ(Answer(), "answer");
    const auto requests = m_web.TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    // The first address is asked with p=0 and the back-up with a nonzero number; two requests mean
    // that the third address was left alone.
    EXPECT_THAT(requests[1].m_Target, MatchesRegex("/good\\?p=[1-9][0-9]*"));
}

TEST_F(Http, ARepeatedPostGoesOnAfterASuccess) {
    StartRoutine(m_world, HttpServer::SendBytesRepeat(m_web.Url("/good"), "text", KeepText(), 3));
    EXPECT_EQ(Answer(), "answer");
    EXPECT_EQ(m_web.TakeRequests().size(), 3u);
}

TEST_F(Http, OnlyTheFirstBugIsReported) {
    HttpServer& http = *HttpServer::Instance();
    // This attempt does not use up the single report: the next one, made once an address is set,
    // still goes out.
    http.SendGameBug("without an address");
    CommonDefine::BugReportUrl = m_web.Url("/good");
    CommonDefine::ServerInfoReqUrl = m_web.Url("/good");
    CommonDefine::LocalVersion = "1";
    http.SendGameBug("'a'");
    http.SendGameBug("second");
    http.SendReqLoginServerInfo(7, KeepText());
    Answer();

    std::vector<std::string> bodies;
    EXPECT_TRUE(Eventually([&] {
        m_world.Step(0);
        for (const auto& request : m_web.TakeRequests()) {
            bodies.push_back(request.m_Body);
        }
        // Each poll drains the server's list, so the bodies are gathered across polls.
        return bodies.size() >= 2;
    }));
    // The single quotes of 'a' arrive as encoded double quotes, %22, and "second" is absent.
    EXPECT_THAT(bodies,
                testing::UnorderedElementsAre(
                    "uid=0&name=UnLogin&platform=&content=%22a%22&version=1-",
                    MatchesRegex("message=.*func.*reqLoginServerInfo.*%227%22.*psp.*Android.*")));
}

TEST_F(Http, AGiftNeedsAnAccount) {
    CommonDefine::GiftUrl = m_web.Url("/good");
    HttpServer::Instance()->SendGiftExchange("code", KeepText());
    // The callback still runs, with empty text, so a caller is not left waiting.
    EXPECT_EQ(Answer(), "");
    EXPECT_TRUE(m_web.TakeRequests().empty());
}

}  // namespace
}  // namespace lodestep
