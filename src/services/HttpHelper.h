#pragma once

#include "platform/base/Callback.h"
#include "platform/render/Sprite.h"
#include "services/GameFamily.h"
#include "services/ServiceForm.h"

#include <iosfwd>

enum class MethodType { GET, POST };

/// The game service's request protocol, for the towers and the main game alike: a signed form
/// goes out, and the reply's Date header sets the server clock.
namespace HttpHelper {

/// Only POST sends anything. `callback` gets the body of a 2xx reply. Any other outcome goes to
/// `error_callback`, or to ReportFailure when none is given. Throws, before anything is sent, on
/// a form that cannot be signed.
void Request(const GameFamily& family, const std::string& path, MethodType method,
             const ServiceForm& form, const Callback<std::string>& callback,
             const Callback<HttpResponse>& error_callback = nullptr);

/// Logs a failed request and tells the player.
void ReportFailure(const GameFamily& family, const std::string& path, const HttpResponse& response);
/// The same for a request that the game sends by itself, not at the player's asking, save that a
/// cause of the player's own, a data folder that cannot be written or a damaged service folder, is
/// told once for the whole start (DataFolder).
void ReportUnprompted(const GameFamily& family, const std::string& path,
                      const HttpResponse& response);

/// A request to the service, signed and stamped as it leaves, or how long it must wait first.
struct SignedRequest {
    /// None while it must wait.
    std::vector<HttpField> parts;
    double wait = 0;
};

/// The parts of `request` to `path` as it leaves, stamped with the device's clock and signed;
/// they are taken out of `request`. The service takes some requests once (IsTakenOnce), and only
/// the stamp tells two alike ones apart, such as two quick purchases of one good: so such a
/// request gets the second nearest the clock that no alike one had while the service may still
/// hold it, whichever way and however often the device's clock was set; when every second near
/// enough is taken, it gets none and `request` is left as it was, with a wait after which to ask
/// again (SentStamps); beside a shared service, also across starts (KeptStamps). Every other
/// request carries the clock's own second. Like Request, for the main thread only.
SignedRequest SignOnce(const std::string& path, ServiceForm::Unstamped& request);

/// A POST of these fields to the service, with its User-Agent and time-outs.
HttpRequest Post(const std::string& path, std::vector<HttpField> fields);

/// A plain GET. A failure is logged as a warning, and no callback comes.
void GetImageFromUrl(const std::string& url, const Callback<Sprite>& callback);

/// `length` bytes, filled by one read; those that the stream does not have are zero.
std::string Stream2byte(std::istream& stream, std::size_t length);

} // namespace HttpHelper
