#pragma once

#include "platform/engine/Component.h"

class Camera;

namespace DeepwardRogue {

/// Scrolls the trial's map by shifting the camera: from the boss down when a map is new, and then
/// by drag, wheel and arrow keys. It sits on the map's root.
class TouchScreen : public Component {
public:
    /// The camera's offset at the top of the map.
    static constexpr float TOP = 17.62F;

    void Configure(const Element& element) override;

    /// Glides to a room that lies near the screen's upper edge or off the screen.
    void Reveal(const Node& room);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnNewMap();
    Routine BeginSlowly();
    void Accelerate();
    void ScrollIntro();
    void Drag();
    void ScrollByWheelAndKeys();
    void Glide();
    float Offset() const;
    void SetOffset(float y);

    Handle<Camera> camera_;
    /// A drag moves the view by about one over this in a frame.
    float moveSpeed = 1;
    /// The pointer's last height, while it drags.
    std::optional<float> fingerY_;
    std::optional<float> glideTarget_;
    bool gameBegin = false;
    float beginSpeed = 0;
};

} // namespace DeepwardRogue
