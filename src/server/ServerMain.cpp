/*
 * The command line of the stand-alone server. It parses the options over their defaults, then
 * either prints a download code and exits or serves until a signal arrives. An exception from
 * either path ends as one line on the error stream and exit code 1.
 */
#include "platform/base/Device.h"
#include "server/HttpServer.h"
#include "server/Service.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

constexpr int DEFAULT_PORT = 8740;
constexpr int MAX_PORT = 65535;

/// Serves until the process is interrupted or terminated.
void Serve(const Server::ServiceOptions& options, const Server::ListenOptions& listen) {
    // Blocked before any thread starts, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask. A thread started earlier could still take the signal and end
    // the process without running the destructors below.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Server::Service service(options, Server::AppKeys::Load(options.dataDir, options.contentDir));
    // Declared after the service, so it is destroyed first: its threads have ended before the
    // service goes.
    const Server::HttpServer http(service, listen);
    std::cout << "Listening on " << http.Url() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) try {
    Server::ServiceOptions options{.dataDir = Device::DefaultDataDir(),
                                   .contentDir = Device::ProgramDir() + "/service",
                                   .packageDir = Device::ProgramDir() + "/package"};
    Server::ListenOptions listen{.port = DEFAULT_PORT};
    int uid = 0;

    CLI::App app("Deepward's game service, for several players.", "deepward-server");
    // Options copy these defaults as they are added, so this must come before the first
    // add_option.
    app.option_defaults()->always_capture_default();
    app.set_version_flag("--version", Device::AppVersion());
    app.add_option("--data-dir", options.dataDir, "Where the database and the settings live");
    app.add_option("--host", listen.host, "The address to listen on; 0.0.0.0 for every network");
    app.add_option("--port", listen.port, "The port to listen on; 0 for any free one")
        ->check(CLI::Range(0, MAX_PORT));
    app.add_option("--package-dir", options.packageDir, "The resource package to offer")
        ->check(CLI::ExistingDirectory);
    CLI::Option* certificate =
        app.add_option("--cert", listen.certificate, "A PEM certificate chain, to speak HTTPS");
    CLI::Option* key = app.add_option("--key", listen.privateKey, "The certificate's private key");
    // Each option needs the other, so a certificate never reaches the server without its key.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);

    CLI::App* downloadCode = app.add_subcommand(
        "download-code", "Print a code with which an account can fetch its cloud save for a day");
    // Lets the main options, such as --data-dir, follow the subcommand's name as well.
    downloadCode->fallthrough();
    downloadCode->add_option("uid", uid, "The account ID shown in the game's settings")->required();
    CLI11_PARSE(app, argc, argv);

    // True when the subcommand was given.
    if (*downloadCode) {
        std::cout << Server::Service::IssueDownloadCode(options.dataDir, uid) << '\n';
    } else {
        Serve(options, listen);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "deepward-server: " << error.what() << '\n';
    return 1;
}
