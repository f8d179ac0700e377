// Sends the input to the service as one player's requests. A line that starts with "/" sends the
// fields gathered so far to that path, "name=value" sets a field, "@name=value" a file, and "+"
// lets seven hours pass. A value "$key" stands for that key's value in the latest reply that held
// it, such as "$uid" for the account's number, or "$save_id" for the newest save that
// "/api/cloudsave/get" listed. Requests are signed, stamped with the clock and logged in, unless
// the input says otherwise. Every input starts at the same moment, on a new account, and meets none
// of the requests of the inputs before it. The seeds send each route well-formed fields, and
// tools/fuzz/Service.dict holds the names and values that the fuzzer puts in their place.

#include "fuzz/FuzzTarget.h"
#include "platform/base/Clock.h"
#include "platform/base/Device.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/net/StampWindow.h"
#include "server/Json.h"
#include "server/Service.h"
#include "support/TempDir.h"

using Server::Form;

namespace {

constexpr double EPOCH = 1'800'000'000;
/// When an input's account is deleted: a day before the input began, so before every stamp that
/// the service took from it, and once the service's monotonic clock has moved past its hold of
/// all of those. So the deletion meets none of them, and the next input, back at the start, meets
/// the deletion's stamps far outside the window.
constexpr double CLEAN_UP_TIME = EPOCH - 24 * 3600;
static_assert(EPOCH - CLEAN_UP_TIME > 2 * MAX_STAMP_WINDOW_SECONDS);
constexpr double PAUSE_SECONDS = 7 * 3600;
constexpr char KEY[] = "fuzzing!";

class Player {
public:
    explicit Player(Server::Service& service) : service_(service) {
        const Server::Json login = SendOwn("/api/app/login");
        form_.fields["uid"] = login.at("uid").dump();
        form_.fields["sid"] = login.at("sid");
    }

    /// The service may refuse what a line of the input sends: only a failure inside it counts.
    void Obey(const std::string& line) {
        const std::size_t equals = line.find('=');
        if (line.starts_with('/')) {
            Send(line);
        } else if (line == "+") {
            Clock::Advance(PAUSE_SECONDS);
        } else if (equals != std::string::npos && line.starts_with('@')) {
            form_.files[line.substr(1, equals - 1)] = line.substr(equals + 1);
        } else if (equals != std::string::npos) {
            form_.fields[line.substr(0, equals)] = ValueOf(line.substr(equals + 1));
        }
    }

    /// Sends a request of the harness's own. It is well formed, fresh and a copy of none, so the
    /// service has no cause to refuse it, and the reply holds what the harness reads from it.
    Server::Json SendOwn(const std::string& path) {
        const Server::Json reply = Server::Json::parse(Send(path));
        if (reply.at("code") != 0) {
            Fail("the service refused {}: {}", path, reply.at("msg").get<std::string>());
        }
        return reply;
    }

private:
    /// The value as written, or the answer that it names.
    std::string ValueOf(const std::string& value) const {
        if (value.starts_with('$')) {
            if (const auto answer = answers_.find(value.substr(1)); answer != answers_.end()) {
                return answer->second;
            }
        }
        return value;
    }

    /// Keeps the first value of each key in the reply, read from its top down.
    void Remember(const Server::Json& reply) {
        std::map<std::string, std::string> found;
        std::vector<const Server::Json*> open = {&reply};
        for (std::size_t next = 0; next < open.size(); ++next) {
            for (const auto& [key, value] : open[next]->items()) {
                if (value.is_structured()) {
                    open.push_back(&value);
                } else if (open[next]->is_object()) {
                    found.try_emplace(key,
                                      value.is_string() ? value.get<std::string>() : value.dump());
                }
            }
        }
        for (auto& [key, value] : found) {
            answers_[key] = std::move(value);
        }
    }

    std::string Send(const std::string& path) {
        Form form = form_;
        form.fields.try_emplace("_ts", std::to_string(static_cast<std::int64_t>(Clock::Now())));
        form.fields.try_emplace("hash", form.Signature(KEY));
        const Server::Reply reply = service_.Answer(path, form, "http://localhost");
        if (reply.status >= 500) {
            Fail("{} failed inside the service", path);
        }
        if (const Server::Json json = Server::Json::parse(reply.body, nullptr, false);
            json.is_object()) {
            Remember(json);
        }
        return reply.body;
    }

    Server::Service& service_;
    /// Each key's value in the latest reply that held it.
    std::map<std::string, std::string> answers_;
    Form form_{.fields = {{"_appid", "1007"},
                          {"device_id", "device"},
                          {"platform", "QQ"},
                          {"platform_openid", std::string(32, 'a')}}};
};

} // namespace

static void Fuzz(std::string_view input) {
    Clock::UseVirtual(EPOCH);
    static const TempDir dataDir;
    static Server::Service service({.dataDir = dataDir.Path(),
                                    .contentDir = Device::ProgramDir() + "/service",
                                    .packageDir = Device::ProgramDir() + "/package",
                                    .seed = 1,
                                    .playerIsOperator = true},
                                   {KEY, KEY});
    Player player(service);
    for (const std::string& line : Strings::Split(input, '\n')) {
        player.Obey(line);
    }
    // So that the next input meets a new account, and none of this one's requests.
    Clock::Advance(STAMP_HOLD_SECONDS);
    Clock::UseVirtual(CLEAN_UP_TIME);
    Player(service).SendOwn("/api/app/accountDelete");
}
