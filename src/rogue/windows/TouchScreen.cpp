/*
 * Moves the camera's vertical offset between 0 and TOP. A new map starts an intro that scrolls
 * from TOP to 0 and ignores input; after that, drag, wheel, keys and glide act while canSlide is
 * set. Each change goes through SetOffset, which clamps it. Movement by drag, wheel or keys drops
 * a pending glide, so the player's hand wins over it.
 */
#include "rogue/windows/TouchScreen.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Element.h"
#include "platform/engine/Input.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Pointer.h"
#include "rogue/GlobalInfo.h"
#include "rogue/windows/MonoMgr.h"
#include "rogue/windows/TrialFlow.h"
#include "services/EventManager.h"

#include <algorithm>
#include <cmath>

namespace DeepwardRogue {
namespace {

// Speeds are in world units a second.
constexpr float INTRO_SLOW_SPEED = 2;
constexpr float INTRO_SLOW_SECONDS = 1.5F;
constexpr float INTRO_FULL_SPEED = 12;
constexpr float INTRO_ACCELERATION = 5;
constexpr float GLIDE_SPEED = 14;
constexpr float KEY_SPEED = 10;
constexpr float WHEEL_STEP = 0.9F;
/// A press that has moved this many pixels is no longer a click.
constexpr float CLICK_SLACK = 16;
/// The heights, from the middle of the screen, between which a room needs no revealing.
constexpr float LOWEST_IN_VIEW = -5.5F;
constexpr float HIGHEST_IN_VIEW = 2.5F;

} // namespace

void TouchScreen::Configure(const Element& element) {
    moveSpeed = element.Float("moveSpeed");
}

void TouchScreen::Awake() {
    camera_ = Stage::FindWithTag("CMCamera")->To<Camera>();
    EventManager::Instance().AddEventListener("NewMap", this, &TouchScreen::OnNewMap);
}

void TouchScreen::OnDestroy() {
    EventManager::Instance().RemoveEventListeners(this);
    // A camera that is still there when the map goes must not keep the map's shift.
    if (camera_) {
        SetOffset(0);
    }
}

void TouchScreen::Update() {
    if (gameBegin) {
        ScrollIntro();
    } else if (Deepward::GlobalInfo::Instance().canSlide) {
        Drag();
        ScrollByWheelAndKeys();
        Glide();
    } else {
        // Forgetting the finger keeps a press held across the pause from making the view jump
        // afterwards.
        fingerY_.reset();
    }
}

void TouchScreen::OnNewMap() {
    gameBegin = true;
    // The scroll's end brings the bar back, which must not happen over a fight.
    GetNode().SetTouchable(false);
    SetOffset(TOP);
    StartRoutine(BeginSlowly());
}

Routine TouchScreen::BeginSlowly() {
    beginSpeed = INTRO_SLOW_SPEED;
    co_await WaitSeconds(INTRO_SLOW_SECONDS);
    // The slow phase covers about 3 of the 17.62 units, so the intro is still running when the
    // acceleration starts.
    MonoMgr::GetInstance().AddUpdateListener({this, &TouchScreen::Accelerate});
}

void TouchScreen::Accelerate() {
    beginSpeed = Lerp(beginSpeed, INTRO_FULL_SPEED, INTRO_ACCELERATION * Time::DELTA);
}

void TouchScreen::ScrollIntro() {
    SetOffset(Offset() - beginSpeed * Time::DELTA);
    // The clamp in SetOffset lands on exactly 0, so the equality is met.
    if (Offset() == 0) {
        gameBegin = false;
        MonoMgr::GetInstance().RemoveUpdateListener({this, &TouchScreen::Accelerate});
        GetNode().SetTouchable(true);
        Deepward::TrialFlow::ReturnToMap();
    }
}

void TouchScreen::Drag() {
    const float pointerY = Input::PointerPosition().y;
    if (Input::WasPointerPressed()) {
        fingerY_ = pointerY;
    } else if (!Input::IsPointerHeld()) {
        fingerY_.reset();
    }
    if (!fingerY_ || *fingerY_ == pointerY) {
        return;
    }
    const float dy = pointerY - *std::exchange(fingerY_, pointerY);
    // The fraction stays below 1 however fast the finger moves: 3 pixels give 0.75 and 99 give
    // 0.99, each then divided by moveSpeed.
    const float candidate = Offset() + dy / (std::abs(dy) + 1) / moveSpeed;
    if (candidate >= 0 && candidate <= TOP) {
        SetOffset(candidate);
    }
    glideTarget_.reset();
    if (std::abs(pointerY - Pointer::PressPosition().y) > CLICK_SLACK) {
        // Otherwise letting go over a room after a drag could count as a click on it.
        Pointer::CancelClick();
    }
}

void TouchScreen::ScrollByWheelAndKeys() {
    const float change =
        Input::Wheel() * WHEEL_STEP + Input::GetAxis("Vertical") * KEY_SPEED * Time::DELTA;
    if (change != 0) {
        SetOffset(Offset() + change);
        glideTarget_.reset();
    }
}

void TouchScreen::Reveal(const Node& room) {
    const float height = room.WorldPosition().y - camera_->Center().y;
    if (height < LOWEST_IN_VIEW || height > HIGHEST_IN_VIEW) {
        // Adding the room's height over the centre aims to bring it to the middle: at offset 3, a
        // room 4 units above gives 7.
        glideTarget_ = std::clamp(Offset() + height, 0.0F, TOP);
    }
}

void TouchScreen::Glide() {
    if (glideTarget_) {
        SetOffset(MoveTowards({0, Offset()}, {0, *glideTarget_}, GLIDE_SPEED * Time::DELTA).y);
    }
}

float TouchScreen::Offset() const {
    return camera_->FollowOffset().y;
}

void TouchScreen::SetOffset(float y) {
    camera_->SetFollowOffset({0, std::clamp(y, 0.0F, TOP)});
}

} // namespace DeepwardRogue
