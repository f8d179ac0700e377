#include "platform/base/Device.h"
#include "server/EmbeddedService.h"
#include "server/Form.h"
#include "server/Json.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

namespace {

using Fields = std::map<std::string, std::string>;

Server::ServiceOptions OptionsFor(const TempDir& data) {
    return {data.Path(), Device::ProgramDir() + "/service", Device::ProgramDir() + "/package"};
}

/// Signs and sends one request; throws unless the service accepts it.
Server::Json Ask(httplib::Client& client, const std::string& key, const char* path, Fields fields) {
    fields.insert({{"_appid", "1007"}, {"_ts", "1800000000"}, {"device_id", "bench"}});
    fields["hash"] = Server::Form{fields, {}}.Signature(key);
    const httplib::Result result = client.Post(path, httplib::Params(fields.begin(), fields.end()));
    Server::Json reply = Server::Json::parse(result ? result->body : "{}");
    if (reply.value("code", -1) != 0) {
        throw std::runtime_error(std::string(path) + " failed: " + reply.dump());
    }
    return reply;
}

/// One logged-in client that waits for each answer, over loopback.
void SignedRequests(benchmark::State& state, const char* path) {
    const TempDir data;
    const Server::EmbeddedService service(OptionsFor(data));
    httplib::Client client(service.Url());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);

    Fields form = {{"platform", "QQ"}, {"platform_openid", std::string(32, 'b')}};
    const Server::Json login = Ask(client, service.Keys().main, "/api/app/login", form);
    form.insert({{"uid", login["uid"].dump()}, {"sid", login["sid"]}});
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ask(client, service.Keys().main, path, form));
    }
    state.SetItemsProcessed(state.iterations());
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

BENCHMARK_CAPTURE(SignedRequests, init, "/api/app/init")->UseRealTime();
BENCHMARK_CAPTURE(SignedRequests, loginWrites, "/api/app/login")->UseRealTime();
BENCHMARK_CAPTURE(SignedRequests, bossList, "/api/worldboss/list")->UseRealTime();
BENCHMARK(ServiceStartAndStop)->UseRealTime()->Unit(benchmark::kMillisecond);
