#include "BriefRun.h"
#include "platform/base/Clock.h"
#include "platform/base/Device.h"
#include "platform/base/Files.h"
#include "server/EmbeddedService.h"
#include "server/Json.h"
#include "server/Service.h"
#include "services/HttpHelper.h"
#include "services/ServiceSettings.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <unistd.h>

#include <fstream>
#include <optional>

namespace {

constexpr const char* LOGIN_PATH = "/api/app/login";

/// The game remembers the stamp of each request that the service takes once for half an hour,
/// and 65,536 at the most: once it holds that many, the next such request waits. So the requests
/// here come on a virtual clock, which the service in this process shares, and each comes this
/// much after the last, which that memory holds however many are sent.
class PacedClock {
public:
    static constexpr double SECONDS_APART = 1.0 / 32;

    PacedClock() {
        if (!Clock::IsVirtual()) {
            Clock::UseVirtual(Clock::Now());
            isOwn_ = true;
        }
    }
    PacedClock(const PacedClock&) = delete;
    PacedClock& operator=(const PacedClock&) = delete;
    ~PacedClock() {
        if (isOwn_) {
            Clock::UseReal();
        }
    }

    static void Next() { Clock::Advance(SECONDS_APART); }

private:
    bool isOwn_ = false;
};

Server::ServiceOptions OptionsFor(const TempDir& data) {
    return {data.Path(), Device::ProgramDir() + "/service", Device::ProgramDir() + "/package"};
}

/// Stamps and signs one request of the main game as the game does, and sends it; throws unless
/// the service accepts it.
Server::Json Ask(httplib::Client& client, const std::string& key, const char* path,
                 const ServiceForm& form) {
    httplib::Params fields;
    ServiceForm::Unstamped request = form.Prepare(ServiceSettings::MAIN_APP_ID, key);
    for (HttpField& field : HttpHelper::SignOnce(path, request).parts) {
        fields.emplace(std::move(field.name), std::move(field.value));
    }
    const httplib::Result result = client.Post(path, fields);
    Server::Json reply = Server::Json::parse(result ? result->body : "{}");
    if (reply.value("code", -1) != 0) {
        throw std::runtime_error(std::string(path) + " failed: " + reply.dump());
    }
    return reply;
}

/// One logged-in client that waits for each answer, over loopback.
void SignedRequests(benchmark::State& state, const char* path) {
    const PacedClock clock;
    const TempDir data;
    const Server::EmbeddedService service(OptionsFor(data));
    httplib::Client client(service.Url());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);

    ServiceForm form;
    form.Set("platform", "QQ")
        .Set("platform_openid", std::string(32, 'b'))
        .Set("device_id", "bench");
    const Server::Json login = Ask(client, service.Keys().main, LOGIN_PATH, form);
    form.Set("uid", login["uid"].get<int>()).Set("sid", login["sid"].get<std::string>());
    // The game stamps a request that the service takes once, when alike to one already sent, with
    // a second of its own near the clock. A player sends few such, but thousands a second would
    // soon have to wait for one; so each request here carries its number, which the service does
    // not read.
    std::int64_t number = 0;
    for (auto _ : state) {
        PacedClock::Next();
        form.Set("request", ++number);
        benchmark::DoNotOptimize(Ask(client, service.Keys().main, path, form));
    }
    state.SetItemsProcessed(state.iterations());
}

/// The game's signing of one request, and its stamping: each iteration signs a request unlike those
/// before, with a fixed stamp or by HttpHelper::SignOnce as one that the service takes once, whose
/// own cost is the difference.
void RequestSigning(benchmark::State& state, bool isStamped) {
    const PacedClock clock;
    ServiceForm form;
    form.Set("platform", "QQ")
        .Set("platform_openid", std::string(32, 'b'))
        .Set("device_id", "bench")
        .Set("uid", 1)
        .Set("sid", std::string(32, 's'));
    const std::string key(8, 'k');
    std::int64_t number = 0;
    for (auto _ : state) {
        PacedClock::Next();
        form.Set("request", ++number);
        if (isStamped) {
            ServiceForm::Unstamped request = form.Prepare(ServiceSettings::MAIN_APP_ID, key);
            const std::vector<HttpField> parts = HttpHelper::SignOnce(LOGIN_PATH, request).parts;
            if (parts.empty()) {
                state.SkipWithError("no stamp was free");
                break;
            }
            benchmark::DoNotOptimize(parts);
        } else {
            benchmark::DoNotOptimize(
                form.CreatePostData(ServiceSettings::MAIN_APP_ID, key, number));
        }
    }
    state.SetItemsProcessed(state.iterations());
}

/// The process's resident memory, or none where the system does not tell it.
std::optional<double> ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    if (!(statm >> pages >> resident)) {
        return std::nullopt;
    }
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// The memory that the service takes for each request that it holds, as the process grows: it
/// takes as many distinct signed logins as the argument says, straight from its transport, each a
/// millisecond after the last on a virtual clock, so that all are still held at the end, and the
/// service may hold them all. A thousand logins before come first, so that the database and its
/// cache are warm. In a brief run, a thousandth of them.
void HeldRequestMemory(benchmark::State& state) {
    constexpr int WARM_LOGINS = 1000;
    const std::int64_t count = BriefRun::IsOn() ? state.range(0) / 1000 : state.range(0);
    const PacedClock clock;
    const TempDir data;
    Files::Write(Server::Service::StateDir(data.Path()) + "/config.json",
                 fmt::format(R"({{"heldRequests": {}}})", count + WARM_LOGINS));
    const Server::AppKeys keys{.tower = std::string(8, 't'), .main = std::string(8, 'm')};
    Server::Service service(OptionsFor(data), keys);
    std::int64_t number = 0;
    const auto login = [&] {
        Clock::Advance(0.001);
        Server::Form form{{{"_appid", std::to_string(ServiceSettings::MAIN_APP_ID)},
                           {"_ts", std::to_string(static_cast<std::int64_t>(Clock::Now()))},
                           {"platform", "QQ"},
                           {"platform_openid", std::string(32, 'b')},
                           {"device_id", "bench"},
                           {"request", std::to_string(++number)}},
                          {}};
        form.fields["hash"] = form.Signature(keys.main);
        const Server::Reply reply = service.Answer(LOGIN_PATH, form, "http://127.0.0.1");
        if (Server::Json::parse(reply.body).value("code", -1) != 0) {
            throw std::runtime_error("the login failed: " + reply.body);
        }
    };
    for (int warm = 0; warm < WARM_LOGINS; ++warm) {
        login();
    }
    const std::optional<double> before = ResidentBytes();
    for (auto _ : state) {
        for (std::int64_t sent = 0; sent < count; ++sent) {
            login();
        }
    }
    const std::optional<double> after = ResidentBytes();
    if (!before || !after) {
        state.SkipWithError("the system does not tell the resident memory");
        return;
    }
    state.counters["grownMB"] = (*after - *before) / 1e6;
    state.counters["bytesPerRequest"] = (*after - *before) / static_cast<double>(count);
    state.SetItemsProcessed(count);
}

void ServiceStartAndStop(benchmark::State& state) {
    const TempDir data;
    for (auto _ : state) {
        auto service = std::make_unique<Server::EmbeddedService>(OptionsFor(data));
        // A game leaves its connection open.
        httplib::Client client(service->Url());
        client.set_keep_alive(true);
        client.Get("/");
        service.reset();
    }
}

} // namespace

BENCHMARK_CAPTURE(RequestSigning, fixedStamp, false);
BENCHMARK_CAPTURE(RequestSigning, signOnce, true);
// Each of their iterations sends the service a new request, or starts it again on the folder
// that the last one left.
BENCHMARK_CAPTURE(SignedRequests, init, "/api/app/init")->UseRealTime()->Apply(BriefRun::Twice);
BENCHMARK_CAPTURE(SignedRequests, loginWrites, LOGIN_PATH)->UseRealTime()->Apply(BriefRun::Twice);
BENCHMARK_CAPTURE(SignedRequests, bossList, "/api/worldboss/list")
    ->UseRealTime()
    ->Apply(BriefRun::Twice);
// Every request the service takes once that arrives within the hold stays in its memory.
BENCHMARK(HeldRequestMemory)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(ServiceStartAndStop)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(BriefRun::Twice);
