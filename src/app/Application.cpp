/*
 * Brings the runtime up on the data folder, links the service, registers the components and loads
 * the boot scene, in that order, since content finds components by their registered names.
 */
#include "app/Application.h"

#include "app/GameManager.h"
#include "app/ServiceLink.h"
#include "boot/BootComponents.h"
#include "menu/MenuComponents.h"
#include "platform/base/Files.h"
#include "platform/engine/Stage.h"
#include "platform/host/Runtime.h"
#include "services/ServiceComponents.h"
#include "tower/TowerComponents.h"
#include "tower50/Ashgrove_Components.h"

struct Application::Parts {
    Runtime runtime;
    ServiceLink service;

    explicit Parts(const Options& options)
        : runtime(options.dataDir), service(options.serviceUrl, options.serviceSeed) {}
};

Application::Application(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    RegisterComponents();
    Stage::LoadScene("res/Scenes/BootScene");
}

Application::~Application() {
    // Reset by hand, so that the service link and then the runtime are gone before the files are
    // settled.
    parts_.reset();
    Files::Settle();
}

void Application::RegisterComponents() {
    Deepward::RegisterMainGameComponents();
    RegisterBootComponents();
    RegisterMenuComponents();
    RegisterServiceComponents();
    RegisterTowerComponents();
    RegisterAshgroveComponents();
}
