/*
 * Answers the service's requests by path. Answer handles the time and the resource version itself
 * and hands other known paths to State::Run, which checks the signature, takes the mutex, refuses
 * stale and repeated requests and runs the endpoint inside a transaction. The database is opened
 * on need and may fall back to reading only, so a full disk or a damaged file costs single
 * requests and not the whole service. Failures leave Answer as replies: a Refusal becomes a code
 * and a message for the player, other exceptions a logged line and a bare HTTP status.
 */
#include "server/Service.h"

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/net/StampWindow.h"
#include "server/Endpoints.h"
#include "server/SpentSignatures.h"

#include <SQLiteCpp/Exception.h>
#include <openssl/crypto.h>
#include <sqlite3.h>

#include <mutex>

namespace Server {
namespace {

constexpr std::size_t FORM_BYTES = 64 * 1024;
constexpr std::size_t UPLOAD_BYTES = 9 * 1024 * 1024;
constexpr std::string_view TIME_PATH = "/timestamp.php";
constexpr std::string_view RES_VERSION_PATH = "/api/resVersion";

// An entry that names only its handler takes bodies of up to 64 KiB and must be signed.
struct Route {
    Json (*endpoint)(const Call&);
    std::size_t maxBodyBytes = FORM_BYTES;
    bool isSigned = true;
};

// Paths match exactly. Whether a repeat of a request is refused is not set here: Run asks
// IsTakenOnce with the path.
const std::map<std::string_view, Route> ROUTES = {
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

// Apart from DatabasePath, so that the read-only fallback can name the file without trying to make
// its folder.
std::string CreateDatabaseFolder(const std::string& dataDir) {
    Files::MakePrivateFolder(Service::StateDir(dataDir));
    return DatabasePath(dataDir);
}

/// SQLite's primary result code of the failure, or none when SQLite did not fail.
std::optional<int> SqliteCode(const std::exception& error) {
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&error);
    constexpr int PRIMARY_CODE = 0xff;
    // Extended codes keep the primary one in their low byte: SQLITE_IOERR_WRITE, 778, masks to 10,
    // SQLITE_IOERR.
    return sqlite ? std::optional(sqlite->getErrorCode() & PRIMARY_CODE) : std::nullopt;
}

/// Whether the service failed because the disk would not take a write to its data folder.
bool IsUnwritable(const std::exception& error) {
    // An error that is not SQLite's counts as SQLITE_OK here and so falls through to the check for
    // file errors.
    switch (SqliteCode(error).value_or(SQLITE_OK)) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return true;
    default:
        return Files::IsUnwritable(error);
    }
}

/// Whether the database holds other bytes than a database's.
bool IsDamaged(const std::exception& error) {
    const std::optional<int> code = SqliteCode(error);
    // An empty optional equals neither code, so errors from elsewhere are never taken for damage.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

/// The failure as the log tells it, naming the database file where that failed.
std::string Describe(const std::exception& error, const std::string& database) {
    if (!SqliteCode(error)) {
        return error.what();
    }
    // For a file that is no database this reads "service.db is damaged: file is not a database",
    // after the folder's path.
    return fmt::format("{}{}: {}", database, IsDamaged(error) ? " is damaged" : "", error.what());
}

int StatusFor(const std::exception& error) {
    if (IsUnwritable(error)) {
        return Http::INSUFFICIENT_STORAGE;
    }
    return IsDamaged(error) ? Http::SERVICE_UNAVAILABLE : Http::INTERNAL_ERROR;
}

App ReadApp(const Form& form) {
    // The cast accepts any number that Int lets through, so the value has to be compared with the
    // known apps.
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
    // The sizes must be compared first, as CRYPTO_memcmp reads the same number of bytes from both
    // sides. Its time does not depend on where they differ. A missing hash reads as "" and fails
    // here.
    if (given.size() != expected.size() ||
        CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0) {
        throw Refusal("请求签名有误", ReplyCode::BadSignature);
    }
    // Called only for its refusal: a missing or malformed stamp is turned away even where its
    // distance from the clock is not checked.
    form.Long("_ts");
}

/// The request's "_ts", which must lie near the service's clock.
std::int64_t CheckStamp(const Form& form, const SpentSignatures& spent, std::int64_t now) {
    const std::int64_t stamp = form.Long("_ts");
    if (!spent.IsFresh(stamp, now)) {
        throw Refusal("设备时间与服务器时间相差过大，请校准设备时间后重试",
                      ReplyCode::BadSignature);
    }
    return stamp;
}

Reply Envelope(ReplyCode code, const std::string& message, const Json& keys = Json::object()) {
    Json body = {{"code", static_cast<int>(code)}, {"msg", message}};
    // The endpoint's keys are merged in after "code" and "msg", and would replace them if they had
    // the same names.
    body.update(keys);
    return {.body = body.dump()};
}

} // namespace

struct Service::State {
    State(ServiceOptions serviceOptions, AppKeys appKeys)
        : options(std::move(serviceOptions)), keys(std::move(appKeys)),
          content(Content::Load(options.contentDir, StateDir(options.dataDir))),
          spent(content.config.stampWindowSeconds, content.config.heldRequests),
          random(options.seed ? *options.seed : std::random_device()()) {
        const std::string path = DatabasePath(options.dataDir);
        if (!options.startsWithoutDatabase) {
            // The operator of a shared server learns at once that it cannot serve.
            try {
                // Not opened through Db, which would settle for a read-only database where this
                // start has to fail.
                db.emplace(CreateDatabaseFolder(options.dataDir));
            } catch (const SQLite::Exception& error) {
                throw std::runtime_error(path + ": " + error.what());
            }
            return;
        }
        try {
            if (Db().IsReadOnly()) {
                Log::Warning("[Service] {} is only read, as it cannot be written: {}", path,
                             whyOnlyRead);
            }
        } catch (const std::exception& error) {
            // A full disk or a damaged file leaves `db` empty, and Db tries again with the next
            // request. Any other failure still ends the construction.
            if (!IsUnwritable(error) && !IsDamaged(error)) {
                throw;
            }
            Log::Error("[Service] {} {}: {}", path,
                       IsDamaged(error) ? "is damaged, and left as it is"
                                        : "cannot be opened until it can be written",
                       error.what());
        }
    }

    /// Opened on first need, so that a database that could not be opened for writing, or at
    /// all, is tried again with each request.
    Database& Db() {
        if (db && !db->IsReadOnly()) {
            return *db;
        }
        // Closes the read-only connection before a writable one is tried. If both attempts below
        // fail, `db` stays empty.
        db.reset();
        try {
            db.emplace(CreateDatabaseFolder(options.dataDir));
        } catch (const std::exception& error) {
            // Damage is rethrown at once, since opening the file read-only would not mend it.
            if (!IsUnwritable(error)) {
                throw;
            }
            // What only reads can still be answered; what writes then fails as read-only.
            const std::exception_ptr writing = std::current_exception();
            try {
                db.emplace(DatabasePath(options.dataDir), Database::Access::ReadOnly);
            } catch (const std::exception& reading) {
                // What keeps it from being written is told, unless it cannot be read either.
                if (IsDamaged(reading)) {
                    throw;
                }
                std::rethrow_exception(writing);
            }
            whyOnlyRead = error.what();
        }
        return *db;
    }

    Reply Run(const std::string& path, const Route& route, const Form& form,
              const std::string& origin) {
        if (route.isSigned) {
            // Done before the lock, as it reads only the form and the constant keys: a badly
            // signed request holds up no other.
            CheckSignature(form, keys);
        }
        // Held until the reply is ready, so requests run one at a time. When two copies of one
        // purchase arrive together, the second waits here and then finds the signature spent.
        const std::lock_guard lock(mutex);
        // Read after the wait for the lock, so that the stamp is judged by the time at which the
        // request really runs.
        const std::int64_t now = UnixSeconds();
        const double monotonic = Clock::Monotonic();
        const bool isOnce = route.isSigned && IsTakenOnce(path);
        const std::int64_t stamp = route.isSigned ? CheckStamp(form, spent, now) : 0;
        // The field exists: a request without "hash" has already failed the signature check.
        if (isOnce && spent.Contains(stamp, form.fields.at("hash"), monotonic)) {
            throw Refusal("该请求已处理，请勿重复提交", ReplyCode::BadSignature);
        }
        // Asked before the endpoint runs. Afterwards it would be too late to refuse, and an act
        // that could not be remembered could be repeated.
        if (isOnce && !HasRoom(monotonic)) {
            throw Refusal("服务器繁忙，请稍后重试", ReplyCode::Busy);
        }
        Database& database = Db();
        // When the endpoint throws, this undoes its changes on the way out, still under the lock.
        Transaction transaction(database);
        const Call call{.form = form,
                        .app = route.isSigned ? ReadApp(form) : App::Tower24,
                        .now = now,
                        .origin = PublicOrigin(origin),
                        .db = database,
                        .content = content,
                        .options = options,
                        .random = random};
        // The reply is complete before the commit, so a failure to build it, such as text that
        // cannot be written as JSON, also undoes the changes.
        Reply reply = Envelope(ReplyCode::Ok, "", route.endpoint(call));
        transaction.Commit();
        if (isOnce) {
            // Only after the commit: a request that was refused or failed is not spent and may
            // come again with the same signature.
            spent.Add(stamp, form.fields.at("hash"), monotonic);
        }
        return reply;
    }

    /// Whether another request that acts once can be held; the operator learns when none can.
    bool HasRoom(double monotonic) {
        const bool hasRoom = spent.HasRoom(monotonic);
        // Warns only on the change from room to none. Fifty refusals in a row give one line, and
        // the next warning needs room in between.
        if (!hasRoom && !isFull) {
            Log::Warning("[Service] holding {} requests that act once, as many as \"heldRequests\" "
                         "allows: more are refused as busy until the oldest are let go",
                         spent.Size());
        }
        isFull = !hasRoom;
        return hasRoom;
    }

    std::string PublicOrigin(const std::string& origin) const {
        // The configured address wins over the one the client used, for instance behind a proxy
        // that passes on another host.
        return content.config.publicUrl.empty() ? origin : content.config.publicUrl;
    }

    // Members are initialised in this order: `content` needs `options`, and `spent` needs
    // `content`. These three are constant and are read without the lock.
    const ServiceOptions options;
    const AppKeys keys;
    const Content content;
    // Guards all the members below it. The constructor goes without it, as no other thread knows
    // the object yet.
    std::mutex mutex;
    std::optional<Database> db;
    /// Why the database that is open is only read.
    std::string whyOnlyRead;
    SpentSignatures spent;
    bool isFull = false;
    // The seed in the options, when set, makes its sequence repeatable.
    std::mt19937 random;
};

Service::Service(ServiceOptions options, AppKeys keys)
    : state_(std::make_unique<State>(std::move(options), std::move(keys))) {}

Service::~Service() = default;

std::size_t Service::MaxBodyBytes(const std::string& path) {
    const auto route = ROUTES.find(path);
    // An unknown path gets the small limit, so its body can still be read and the request answered
    // with 404.
    return route == ROUTES.end() ? FORM_BYTES : route->second.maxBodyBytes;
}

std::string Service::IssueDownloadCode(const std::string& dataDir, int uid) {
    // Opening a writable Database would create the file, so a mistyped folder has to be caught
    // first.
    if (!Files::Exists(DatabasePath(dataDir))) {
        throw std::runtime_error("no service has run in " + dataDir);
    }
    try {
        // A connection of its own, without a Service, so the command can run while a server has
        // the same file open.
        Database db(DatabasePath(dataDir));
        return Endpoints::IssueDownloadCode(db, uid, UnixSeconds());
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(Describe(error, DatabasePath(dataDir)));
    }
}

Reply Service::Answer(const std::string& path, const Form& form, const std::string& origin) {
    try {
        if (path == TIME_PATH) {
            // Its stamp is not checked: a player whose clock is off asks this to learn the time.
            CheckSignature(form, state_->keys);
            return {.body = std::to_string(UnixSeconds()), .contentType = "text/plain"};
        }
        if (path == RES_VERSION_PATH) {
            // Unsigned, and apart from the database, so that the game starts on a full disk too.
            return Envelope(ReplyCode::Ok, "",
                            Endpoints::ResVersion(state_->content, state_->options,
                                                  state_->PublicOrigin(origin)));
        }
        const auto route = ROUTES.find(path);
        if (route == ROUTES.end()) {
            return {.status = 404, .body = "{}"};
        }
        return state_->Run(path, route->second, form, origin);
    } catch (const Refusal& refusal) {
        return Envelope(refusal.Code(), refusal.what());
    } catch (const std::exception& error) {
        Log::Error("[Service] {} failed: {}", path,
                   Describe(error, DatabasePath(state_->options.dataDir)));
        return {.status = StatusFor(error), .body = "{}"};
    }
}

const ServiceOptions& Service::Options() const {
    return state_->options;
}

} // namespace Server
