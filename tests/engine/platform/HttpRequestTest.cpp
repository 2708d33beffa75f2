/*
 * Runs requests against an HTTP server on the loopback address and checks bodies, encodings and
 * failures. A request is polled until Poll returns true, and only then are its Body and Error
 * read.
 */
#include "engine/platform/HttpRequest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "support/Eventually.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"

namespace lodestep {
namespace {

// Takes the request over and hands it back once done. Running out of time is a failed expectation,
// not an abort, so the caller's checks still run.
HttpRequest Finished(HttpRequest request) {
    EXPECT_TRUE(Eventually([&] { return request.Poll(); }));
    return request;
}

TEST(HttpRequest, FetchesLargeBinaryAnswersThroughRedirects) {
    LoopbackHttpServer server;
    const std::string body(3'000'000, '\0');
    server.Serve("/file", body);
    server.Redirect("/moved", server.Url("/file"));

    HttpRequest::Get(server.Url("/file")).Poll();  // Abandoned in mid-flight.
    const HttpRequest request = Finished(HttpRequest::Get(server.Url("/moved")));

    EXPECT_EQ(request.Error(), "");
    // Compared outside EXPECT_EQ, which would print three million bytes on a mismatch.
    EXPECT_TRUE(request.Body() == body);
}

// So that a quick answer is there by the next frame, rather than a few frames on.
TEST(HttpRequest, GoesOutAtOnceAndOnePollTakesTheAnswerThatCame) {
    using namespace std::chrono_literals;
    LoopbackHttpServer server;
    server.Serve("/version", "1.2.0");

    HttpRequest request = HttpRequest::Get(server.Url("/version"));
    // Waits without polling, which shows that the request goes out by itself.
    EXPECT_TRUE(Eventually([&] { return !server.TakeRequests().empty(); }));
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(request.Poll());
    EXPECT_EQ(request.Body(), "1.2.0");
}

TEST(HttpRequest, PostsFormsInOrderAndTextAsItIs) {
    LoopbackHttpServer server;
    server.Serve("/post", "ok");

    Finished(HttpRequest::PostForm(server.Url("/post"), {{"z", "a&b=金"}, {"a", ""}}));
    EXPECT_EQ(Finished(HttpRequest::PostText(server.Url("/post"), "a&b")).Body(), "ok");

    const auto requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    // z stays ahead of a, so fields are not sorted. The & and = inside a value are escaped, 金
    // becomes its three UTF-8 bytes, and an empty value keeps its "a=".
    EXPECT_EQ(requests[0].m_Body, "z=a%26b%3D%E9%87%91&a=");
    EXPECT_EQ(requests[1].m_Method, "POST");
    EXPECT_EQ(requests[1].m_Body, "a&b");
}

TEST(HttpRequest, FailsOnErrorStatusesAndNeverReachesLocalFiles) {
    const TempFolder folder;
    folder.Write("private", "secret");
    const std::string fileUrl = "file://" + (folder.Path() / "private").string();
    LoopbackHttpServer server;
    server.Serve("/broken", "error page", 500);
    server.Redirect("/trap", fileUrl);
    server.Redirect("/loop", "/loop");

    for (const std::string& url : {server.Url("/broken"), server.Url("/trap"), server.Url("/loop"),
                                   fileUrl, std::string("http://127.0.0.1:1/"), std::string()}) {
        const HttpRequest request = Finished(HttpRequest::Get(url));
        EXPECT_TRUE(request.Failed()) << url;
        // Even the error page that came with status 500 is withheld, so a caller cannot mistake it
        // for an answer.
        EXPECT_EQ(request.Body(), "") << url;
    }
}

}  // namespace
}  // namespace lodestep
