#include "rogue/windows/RoomBtn.h"

#include "platform/base/Time.h"
#include "rogue/windows/MonoMgr.h"

namespace Deepward {
namespace {

constexpr float SPEED = 1.6F;
constexpr float BOSS_EXTRA = 3;
constexpr float LARGEST = 1.8F;
/// The zoom only ever approaches its target, so it turns round short of it.
constexpr float TURN_MARGIN = 0.15F;

} // namespace

void RoomBtn::Enlarge() {
    temp = BOSS_EXTRA;
    // A larger box is drawn sharply, where a larger scale would stretch the small picture.
    GetNode().SetSize(GetNode().Size() * (temp + 1));
}

void RoomBtn::AddChangeZoom() {
    MonoMgr::GetInstance().AddUpdateListener({this, &RoomBtn::GlowUp});
}

void RoomBtn::CloseChangeZoom() {
    SetZoom(1);
    MonoMgr::GetInstance().RemoveUpdateListener({this, &RoomBtn::GlowUp});
    MonoMgr::GetInstance().RemoveUpdateListener({this, &RoomBtn::Narrow});
}

void RoomBtn::GlowUp() {
    Approach(LARGEST);
    if (zoom_ >= LARGEST - TURN_MARGIN) {
        MonoMgr::GetInstance().RemoveUpdateListener({this, &RoomBtn::GlowUp});
        MonoMgr::GetInstance().AddUpdateListener({this, &RoomBtn::Narrow});
    }
}

void RoomBtn::Narrow() {
    Approach(1);
    if (zoom_ <= 1 + TURN_MARGIN) {
        MonoMgr::GetInstance().RemoveUpdateListener({this, &RoomBtn::Narrow});
        AddChangeZoom();
    }
}

void RoomBtn::Approach(float target) {
    SetZoom(Lerp(zoom_, target, SPEED * Time::DELTA));
}

void RoomBtn::SetZoom(float zoom) {
    zoom_ = zoom;
    GetNode().SetScale((temp + zoom_) / (temp + 1));
}

} // namespace Deepward
