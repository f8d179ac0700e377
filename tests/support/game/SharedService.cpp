/*
 * Starts the service on a temporary folder that holds its own copy of the app keys, while its
 * other content comes from the program's folder.
 */
#include "support/game/SharedService.h"

#include "platform/base/Device.h"
#include "platform/base/Files.h"

namespace {

Server::ServiceOptions OptionsIn(const TempDir& folder) {
    const std::string built = Device::ProgramDir();
    Files::Copy(built + "/service/app-keys.json", folder / "service/app-keys.json");
    Files::Settle();
    return {folder.Path(), built + "/service", built + "/package"};
}

} // namespace

// folder_ is declared before service_, so it exists when the options are made from it and outlives
// the service.
SharedService::SharedService() : service_(OptionsIn(folder_)) {}
