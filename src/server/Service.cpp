#include "server/Service.h"

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "server/Endpoints.h"

#include <openssl/crypto.h>

#include <filesystem>
#include <mutex>

namespace Server {
namespace {

constexpr std::size_t FORM_BYTES = 64 * 1024;
constexpr std::size_t UPLOAD_BYTES = 9 * 1024 * 1024;
constexpr std::string_view TIME_PATH = "/timestamp.php";

struct Route {
    Json (*endpoint)(const Call&);
    std::size_t maxBodyBytes = FORM_BYTES;
    bool isSigned = true;
};

const std::map<std::string_view, Route> ROUTES = {
    {"/api/resVersion", {.endpoint = Endpoints::ResVersion, .isSigned = false}},
    {"/api/app/init", {Endpoints::Init}},
    {"/api/app/login", {Endpoints::Login}},
    {"/api/app/accountDelete", {Endpoints::DeleteAccount}},
    {"/api/app/setRoleName", {Endpoints::SetRoleName}},
    {"/api/idcard/verify", {Endpoints::VerifyIdCard}},
    {"/api/idcard/verifyRecord", {Endpoints::RecordAgeCheck}},
    {"/api/achievement/sync", {Endpoints::SyncAchievements}},
    {"/api/ad/start", {Endpoints::StartVideo}},
    {"/api/ad/finish", {Endpoints::FinishVideo}},
    {"/api/store/list", {Endpoints::ListGoods}},
    {"/api/store/buy", {Endpoints::BuyGood}},
    {"/api/store/check", {Endpoints::CheckGood}},
    {"/api/store/adShow", {Endpoints::ClaimGift}},
    {"/api/store/adFreeGEMCheck", {Endpoints::OfferFreeGems}},
    {"/api/store/adFreeGEMGet", {Endpoints::ClaimFreeGems}},
    {"/api/store/checkCdKey", {Endpoints::CheckGiftCode}},
    {"/api/store/useCdKey", {Endpoints::UseGiftCode}},
    {"/api/worldboss/list", {Endpoints::ListBosses}},
    {"/api/worldboss/rank", {Endpoints::RankBoss}},
    {"/api/worldboss/combat", {Endpoints::ReportBossFight}},
    {"/api/worldboss/getReward", {Endpoints::ClaimBossReward}},
    {"/api/cloudsave/get", {Endpoints::ListSaves}},
    {"/api/cloudsave/upload", {Endpoints::UploadSave, UPLOAD_BYTES}},
    {"/api/cloudsave/download", {Endpoints::DownloadSave}},
    {"/api/uploadSave", {Endpoints::UploadCrashFile, UPLOAD_BYTES}},
};

std::int64_t UnixSeconds() {
    return static_cast<std::int64_t>(Clock::Now());
}

std::string DatabasePath(const std::string& dataDir) {
    return Service::StateDir(dataDir) + "/service.db";
}

std::string CreateDatabaseFolder(const std::string& dataDir) {
    const std::string folder = Service::StateDir(dataDir);
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return DatabasePath(dataDir);
}

App ReadApp(const Form& form) {
    const auto app = static_cast<App>(form.Int("_appid"));
    if (app != App::Main && app != App::Tower24 && app != App::Tower50) {
        throw Refusal::BadField("_appid");
    }
    return app;
}

void CheckSignature(const Form& form, const AppKeys& keys) {
    const std::string expected =
        form.Signature(ReadApp(form) == App::Main ? keys.main : keys.tower);
    const std::string given = form.OptionalText("hash");
    if (given.size() != expected.size() ||
        CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0) {
        throw Refusal("请求签名有误", ReplyCode::BadSignature);
    }
    form.Long("_ts");
}

Reply Envelope(ReplyCode code, const std::string& message, const Json& keys = Json::object()) {
    Json body = {{"code", static_cast<int>(code)}, {"msg", message}};
    body.update(keys);
    return {.body = body.dump()};
}

} // namespace

struct Service::State {
    State(ServiceOptions serviceOptions, AppKeys appKeys)
        : options(std::move(serviceOptions)), keys(std::move(appKeys)),
          content(Content::Load(options.contentDir, StateDir(options.dataDir))),
          db(CreateDatabaseFolder(options.dataDir)),
          random(options.seed ? *options.seed : std::random_device()()) {}

    Reply Run(const Route& route, const Form& form, const std::string& origin) {
        if (route.isSigned) {
            CheckSignature(form, keys);
        }
        const std::lock_guard lock(mutex);
        Transaction transaction(db);
        const std::string& publicUrl = content.config.publicUrl;
        const Call call{.form = form,
                        .app = route.isSigned ? ReadApp(form) : App::Tower24,
                        .now = UnixSeconds(),
                        .origin = publicUrl.empty() ? origin : publicUrl,
                        .db = db,
                        .content = content,
                        .options = options,
                        .random = random};
        Reply reply = Envelope(ReplyCode::Ok, "", route.endpoint(call));
        transaction.Commit();
        return reply;
    }

    const ServiceOptions options;
    const AppKeys keys;
    const Content content;
    std::mutex mutex;
    Database db;
    std::mt19937 random;
};

Service::Service(ServiceOptions options, AppKeys keys)
    : state_(std::make_unique<State>(std::move(options), std::move(keys))) {}

Service::~Service() = default;

std::size_t Service::MaxBodyBytes(const std::string& path) {
    const auto route = ROUTES.find(path);
    return route == ROUTES.end() ? FORM_BYTES : route->second.maxBodyBytes;
}

std::string Service::IssueDownloadCode(const std::string& dataDir, int uid) {
    if (!Files::Exists(DatabasePath(dataDir))) {
        throw std::runtime_error("no service has run in " + dataDir);
    }
    Database db(DatabasePath(dataDir));
    return Endpoints::IssueDownloadCode(db, uid, UnixSeconds());
}

Reply Service::Answer(const std::string& path, const Form& form, const std::string& origin) {
    try {
        if (path == TIME_PATH) {
            CheckSignature(form, state_->keys);
            return {.body = std::to_string(UnixSeconds()), .contentType = "text/plain"};
        }
        const auto route = ROUTES.find(path);
        if (route == ROUTES.end()) {
            return {.status = 404, .body = "{}"};
        }
        return state_->Run(route->second, form, origin);
    } catch (const Refusal& refusal) {
        return Envelope(refusal.Code(), refusal.what());
    } catch (const std::exception& error) {
        Log::Error("[Service] {} failed: {}", path, error.what());
        return {.status = 500, .body = "{}"};
    }
}

const ServiceOptions& Service::Options() const {
    return state_->options;
}

} // namespace Server
