/*
 * Runs the HTTP client against a loopback server and checks form encodings, failure names,
 * ordering, requests filled in as they leave, and the reading of dates. A test sends its requests
 * and then steps RunTimers until the handlers have been called. The fixture starts on the virtual
 * clock, where a single frame brings the reply to a request that may leave at once. Tests that
 * need real time to pass switch to the real clock and step frames until nothing is pending.
 */
#include "platform/net/Http.h"
#include "loopback/LoopbackServer.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/net/HttpDate.h"
#include "support/TimerFrames.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

namespace {

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        Clock::UseVirtual(0);
        // Answers a multipart form with the text followed by the file, in whichever order they
        // were sent, and a plain form with its text alone.
        server.Routes().Post("/echo", [](const auto& request, auto& response) {
            response.set_header("Date", "today");
            response.body = request.is_multipart_form_data()
                                ? request.get_file_value("text").content +
                                      request.get_file_value("file").content
                                : request.get_param_value("text");
        });
        server.Routes().Get("/slow", [](const auto&, auto& response) {
            // Outlasts the timeouts of 0.02 and 0.01 seconds used below, and gives a quicker
            // request time to overtake if order were not kept.
            std::this_thread::sleep_for(100ms);
            response.body = "slow";
        });
    }

    // Sends one request and gives back its reply after a single frame. The handler writes to a
    // local by reference, so nothing may be pending once this returns.
    HttpResponse Fetch(HttpRequest request) {
        HttpResponse result;
        Http::Send(std::move(request), [&](const HttpResponse& response) { result = response; });
        RunTimers(Time::DELTA);
        EXPECT_EQ(Http::PendingCount(), 0);
        return result;
    }

    HttpRequest Echo(std::vector<HttpField> fields) const {
        return {.url = server.Url("/echo"), .method = HttpMethod::Post, .fields = fields};
    }

    LoopbackServer server;
};

TEST_F(HttpTest, FormsArriveByteForByteInBothEncodings) {
    // Holds characters that form encoding gives a meaning to, line ends of both kinds and text
    // beyond ASCII, so a slip in escaping changes the echoed body.
    const std::string text = "a&b=c +%\r\n中文\n";
    // The explicit length keeps the leading zero byte, at which a C string would end.
    const std::string bytes("\0\xff--", 4);
    EXPECT_EQ(Fetch(Echo({{"text", text}})).body, text);
    const HttpResponse multipart = Fetch(Echo({{"file", bytes, true}, {"text", text}}));
    EXPECT_EQ(multipart.body, text + bytes);
    EXPECT_EQ(multipart.date, "today");
}

TEST_F(HttpTest, FailuresAreNamed) {
    EXPECT_EQ(Fetch({.url = server.Url("/missing")}).FailureText(), "404");
    EXPECT_EQ(Fetch({.url = "http://127.0.0.1:1/"}).FailureText(), "Error");
    EXPECT_EQ(Fetch({.url = "file:///etc/hostname"}).FailureText(), "Error");
    EXPECT_EQ(Fetch({.url = server.Url("/slow"), .timeout = 0.02}).FailureText(), "TimedOut");
    // The body "slow" has 4 bytes, one more than the limit.
    EXPECT_EQ(Fetch({.url = server.Url("/slow"), .maxBodySize = 3}).FailureText(), "Aborted");
}

TEST_F(HttpTest, OrderedRequestsWaitForEachOtherAndOutliveAThrowingHandler) {
    Clock::UseReal();
    Log::Recorder errors;
    std::vector<std::string> replies;
    const auto record = [&](const HttpResponse& response) {
        replies.push_back(response.body);
        throw std::runtime_error("a faulty handler");
    };
    HttpRequest quick = Echo({{"text", "quick"}});
    quick.inOrder = true;
    // The slow request goes first, so the quick one would answer before it if the two were not
    // held in order.
    Http::Send({.url = server.Url("/slow"), .inOrder = true}, record);
    Http::Send(quick, record);
    while (Http::PendingCount() > 0) {
        RunTimers(Time::DELTA);
    }
    EXPECT_THAT(replies, ElementsAre("slow", "quick"));
    // One error for each handler that threw: the exception is logged, and the next request in line
    // still gets its reply.
    EXPECT_EQ(errors.Take().size(), 2U);
}

TEST_F(HttpTest, RequestsInLineBehindOneThatTimesOutAreGivenUpUnsent) {
    std::vector<bool> answered;
    const auto note = [&](const HttpResponse& reply) { answered.push_back(reply.IsFinished()); };
    HttpRequest inLine = Echo({});
    inLine.inOrder = true;
    Http::Send({.url = server.Url("/slow"), .timeout = 0.01, .inOrder = true}, note);
    Http::Send(inLine, note);
    Http::Send(Echo({}), note);
    RunTimers(Time::DELTA);
    Http::Send(inLine, note);
    RunTimers(Time::DELTA);
    // In order of arrival: the slow request timed out, the one in line behind it was given up with
    // it, the unordered one was answered, and so was the ordered one sent afterwards, as the line
    // is free again.
    EXPECT_THAT(answered, ElementsAre(false, false, true, true));
}

TEST_F(HttpTest, ARequestFilledInAsItLeavesMayWaitAndHoldsOnlyTheOrderedOnesBehindIt) {
    // The virtual pass must come first, since the fixture starts on that clock and the loop never
    // switches back to it.
    for (const bool isVirtual : {true, false}) {
        SCOPED_TRACE(isVirtual ? "on the virtual clock" : "on the real clock");
        if (!isVirtual) {
            Clock::UseReal();
        }
        std::vector<std::string> replies;
        const auto record = [&](const HttpResponse& reply) { replies.push_back(reply.body); };
        const double sent = Clock::Monotonic();
        std::vector<std::pair<std::string, double>> left;
        const auto leavingAfter = [&](double wait, std::string text) {
            HttpRequest request = Echo({});
            request.inOrder = true;
            // A positive result is the number of seconds still to wait, and zero lets the request
            // go with the fields set here. With a wait of 0.5, a call after 0.2 seconds returns
            // 0.3. The wait and the text are captured by value because this function outlives the
            // call that made it.
            request.onLeaving = [&, wait, text](std::vector<HttpField>& fields) {
                const double waited = Clock::Monotonic() - sent;
                if (waited < wait) {
                    return wait - waited;
                }
                left.emplace_back(text, waited);
                fields = {{"text", text}};
                return 0.0;
            };
            return request;
        };
        Http::Send(leavingAfter(0.5, "delayed"), record);
        Http::Send(leavingAfter(0, "behind"), record);
        Http::Send(Echo({{"text", "apart"}}), record);
        if (isVirtual) {
            RunTimers(Time::DELTA);
            EXPECT_THAT(replies, ElementsAre("apart")) << "in the next frame";
            EXPECT_THAT(left, testing::IsEmpty());
        }
        while (Http::PendingCount() > 0) {
            RunTimers(Time::DELTA);
        }
        // The request without order overtakes both others, while "behind", with no wait of its
        // own, is still held until "delayed" has gone.
        EXPECT_THAT(replies, ElementsAre("apart", "delayed", "behind"));
        ASSERT_THAT(left,
                    ElementsAre(Pair("delayed", testing::Ge(0.5)), Pair("behind", testing::_)));
        EXPECT_GE(left[1].second, left[0].second) << "filled in only as it leaves";
    }
}

TEST(HttpDateTest, ReadsZonesAndGivesZeroForGarbage) {
    EXPECT_EQ(ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
    // 16:49:37 in a zone eight hours ahead is 08:49:37 GMT, so both texts give the same second.
    EXPECT_EQ(ParseHttpDate("Sun, 06 Nov 1994 16:49:37 GMT+08:00"), 784111777);
    EXPECT_EQ(ParseHttpDate(""), 0);
    EXPECT_EQ(ParseHttpDate("yesterday"), 0);
}

} // namespace
