#pragma once

#include "platform/engine/Component.h"

namespace Deepward {

/// Runs the login scene, an entry that starts the main game without the start menu.
class StartSceneManager : public Component {
protected:
    void Start() override;
};

} // namespace Deepward
