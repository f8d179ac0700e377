// deepward: the game in its window.

#include "app/Application.h"
#include "platform/audio/Audio.h"
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/host/WindowHost.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) try {
    Application::Options options{.dataDir = Device::DefaultDataDir()};
    CLI::App arguments("Deepward: a city to build and two towers to climb.");
    arguments.add_option("--data-dir", options.dataDir, "Where saves live")->capture_default_str();
    arguments.add_option("--service", options.serviceUrl,
                         "A game service in place of the embedded");
    arguments.set_version_flag("--version", "Deepward " + Device::AppVersion());
    // Returns from main here on a bad argument, --help or --version, before any window opens.
    CLI11_PARSE(arguments, argc, argv);

    WindowHost window("Deepward");
    Log::SetFile(options.dataDir + "/deepward.log");
    // Declared after the window, so it is destroyed before it. Both are gone by the time the
    // handler above main's end prints an error, because the try block spans the whole body.
    const Application application(options);
    Audio::Open();
    window.SetIcon("theme/appIcon");
    window.Run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "deepward: " << error.what() << '\n';
    return 1;
}
