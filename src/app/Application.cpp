#include "app/Application.h"

#include "platform/engine/Stage.h"
#include "platform/host/Runtime.h"

struct Application::Parts {
    Runtime runtime;

    explicit Parts(const Options& options) : runtime(options.dataDir) {}
};

Application::Application(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    RegisterComponents();
    Stage::LoadScene("res/Scenes/BootScene");
}

Application::~Application() = default;

void Application::RegisterComponents() {}
