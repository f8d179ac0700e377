#pragma once

namespace Deepward {

/// What the main scene starts and stops. A manager outlives the scene, so Dispose must undo every
/// registration of Init and tolerate a second call.
class I_Manager {
public:
    virtual ~I_Manager() = default;

    virtual void Init() = 0;
    virtual void Dispose() = 0;
};

} // namespace Deepward
