/*
 * Tests the HTTP client against a server on the loopback interface, whose replies depend on the
 * path asked for. SendAndWait goes through Send and Poll, while Fetch blocks, and the failure
 * tests put the same requests through both so that the two ways cannot drift apart. The last tests
 * take the network away and look at when callbacks run. What the server recorded shows whether a
 * request left at all.
 */
#include "desktop/CurlHttp.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

namespace desktop {
namespace {

using namespace std::literals;
using platform::HttpRequest;
using platform::HttpResponse;
using support::LoopbackServer;

class Curl : public testing::Test {
protected:
    static LoopbackServer::Response Answer(const LoopbackServer::Request& request) {
        // A minute is far beyond what a test waits, so a timeout or a cancel has to end this one.
        if (request.path == "/slow") return {.delay = 1min};
        // One byte over the limit, the smallest body that must be refused.
        if (request.path == "/huge") return {.body = std::string(CurlHttp::MAX_RESPONSE_BYTES + 1, 'x')};
        if (request.path == "/moved") return {302, "", {{"Location", request.query.at("to")}}};
        if (request.path == "/missing") return {404, "no such thing"};
        return {200, request.method + request.body};
    }

    // The callback must not run inside Send, which the first check holds to. It writes to a local,
    // so the loop polls until nothing is pending; value() throws if no answer came.
    HttpResponse SendAndWait(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        http.Send(request, [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer);
        while (http.IsBusy()) http.Poll();
        return answer.value();
    }

    // Declared before the client and so destroyed after it: the server still runs while the client
    // closes its connections.
    LoopbackServer server{Answer};
    CurlHttp http;
};

TEST_F(Curl, TheServerReceivesWhatWasSentFromAnyThread) {
    // The zero byte in the body shows that its length is used and not a terminator.
    const HttpRequest request{"POST", server.Url() + "/echo?a=1", {{"Content-Type", "application/x-test"}}, "a\0b"s};
    // Fetch runs on another thread while this one polls the same client.
    auto fetched = std::async(std::launch::async, [&] { return http.Fetch(request); });
    EXPECT_EQ(SendAndWait(request).body, "POSTa\0b"s);
    EXPECT_EQ(fetched.get().body, "POSTa\0b"s);
    ASSERT_EQ(server.Requests().size(), 2u);
    for (const auto& received : server.Requests()) {
        EXPECT_EQ(received.target, "/echo?a=1");
        EXPECT_EQ(received.Header("Content-Type"), "application/x-test");
    }

    EXPECT_EQ(SendAndWait({"PUT", server.Url()}).body, "PUT");
    // The reply repeats the method, so "GET" shows both the default method and that the redirect
    // was followed.
    EXPECT_EQ(SendAndWait({.url = server.Url() + "/moved?to=/echo"}).body, "GET");
    const HttpResponse missing = SendAndWait({.url = server.Url() + "/missing"});
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such thing");
}

TEST_F(Curl, FailuresHaveNoStatusAndAReason) {
    // One request per kind of failure: too slow, too large, a redirect to a file, a line break
    // inside a header, a file, a port that refuses, and no address.
    const HttpRequest failing[] = {
        {.url = server.Url() + "/slow", .timeout = 30ms},
        {.url = server.Url() + "/huge"},
        {.url = server.Url() + "/moved?to=file:///etc/passwd"},
        {.url = server.Url(), .headers = {{"Authorization", "a\r\nSmuggled: b"}}},
        {.url = "file:///etc/passwd"},
        {.url = "http://127.0.0.1:1"},
        {.url = ""},
    };
    for (const HttpRequest& request : failing)
        for (const HttpResponse& response : {SendAndWait(request), http.Fetch(request)})
            EXPECT_TRUE(response.status == 0 && response.body.empty() && !response.error.empty()) << request.url;
}

TEST_F(Curl, OnlyHttpAndHttpsWithACheckedCertificateAreSent) {
    const LoopbackServer selfSigned(Answer, LoopbackServer::Scheme::SelfSignedHttps);
    const std::string ftp = "ftp" + server.Url().substr(4);
    const struct {
        std::string url;
        const char* reason;
    } refused[] = {
        {selfSigned.Url() + "/echo", "certificate"},
        {server.Url() + "/moved?to=" + selfSigned.Url() + "/echo", "certificate"},
        {ftp + "/echo", "protocol"},
        {server.Url() + "/moved?to=" + ftp + "/echo", "protocol"},
        {"file:///etc/hostname", "protocol"},
        {"FILE:///etc/hostname", "protocol"},
        {server.Url() + "/moved?to=file:///etc/hostname", "protocol"},
    };
    for (const auto& [url, reason] : refused) {
        const HttpRequest request{.url = url, .timeout = 10s}; // Bounds a hang should the scheme get through.
        for (const HttpResponse& response : {SendAndWait(request), http.Fetch(request)}) {
            EXPECT_EQ(response.status, 0) << url;
            EXPECT_THAT(response.error, testing::HasSubstr(reason)) << url;
        }
    }
    // Being refused is not enough: no request may have been received over the unchecked
    // connection, nor at the ftp addresses, which point at the plain server's port.
    EXPECT_TRUE(selfSigned.Requests().empty());
    EXPECT_TRUE(server.Requests("/echo").empty());
}

TEST_F(Curl, OfflineNothingLeavesAndARetryWaitsForTheNextPoll) {
    http.SetReachable(false);
    EXPECT_EQ(http.Fetch({.url = server.Url()}).status, 0);
    int tries = 0;
    std::function<void(const HttpResponse&)> retry = [&](const HttpResponse&) {
        if (++tries < 10) http.Send({.url = server.Url()}, retry);
    };
    // The direct call makes tries 1 and sends. Poll reports that failure, which makes it 2 and
    // sends again, and the new request has to wait for another Poll. Were it answered in the same
    // Poll, the count would run on to 10.
    retry({});
    http.Poll();
    EXPECT_EQ(tries, 2);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Curl, ACallbackMayCancelTheRest) {
    int called = 0;
    const auto cancel = [&](const HttpResponse&) {
        ++called;
        http.CancelAll();
    };
    // This one is under way when the network goes; the next two are sent offline. Whichever is
    // answered first cancels the others, so their callbacks must not run even though Poll is
    // already delivering.
    http.Send({.url = server.Url() + "/slow"}, cancel);
    http.SetReachable(false);
    http.Send({}, cancel);
    http.Send({}, cancel);
    http.Poll();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(http.IsBusy());
}

} // namespace
} // namespace desktop
