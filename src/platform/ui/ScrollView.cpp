/*
 * Keeps one scroll offset along the flow's axis and moves it by drag, wheel or call. Changes end
 * in SetScrollPosition, which clamps the offset and asks for a redraw; animated ones get there
 * through a tween held in glide_. A drag takes over the press once it passes a threshold, and its
 * release hands the remaining speed to the same glide. ContentOffset reports the offset, and Draw
 * derives the thumb from it.
 */
#include "platform/ui/ScrollView.h"

#include "platform/engine/Element.h"
#include "platform/engine/Stage.h"
#include "platform/render/Painter.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Pointer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float DRAG_THRESHOLD = 12;
constexpr float WHEEL_STEP = 110;
constexpr float GLIDE_SECONDS = 0.3F;
/// A released drag glides as far as it would have gone in this time.
constexpr float MOMENTUM_SECONDS = 0.15F;
constexpr float THUMB_WIDTH = 4;
constexpr float THUMB_INSET = 10;
constexpr Color THUMB = Color::Hex(0xC9A24D, 150);

} // namespace

ScrollView::ScrollView() {
    SetClipsChildren(true);
    Pointer().down.Add(this, &ScrollView::OnPointerDown);
    Pointer().move.Add(this, &ScrollView::OnPointerMove);
    Pointer().up.Add(this, &ScrollView::OnPointerUp);
}

bool ScrollView::IsHorizontal() const {
    return GetFlow().kind == Flow::Kind::Row;
}

float ScrollView::Along(Vec2 vector) const {
    return IsHorizontal() ? vector.x : vector.y;
}

// Content of 1000 in a view of 400 gives 600; content that fits gives 0.
float ScrollView::MaxScrollPosition() const {
    const float shown = Along(Size());
    return std::max(0.0F, Along(ContentSize()) - shown);
}

bool ScrollView::CanScroll() const {
    // An overflow of a pixel or less does not count as scrollable.
    return scrolls_ && MaxScrollPosition() > 1;
}

void ScrollView::SetScrollPosition(float position) {
    position = std::clamp(position, 0.0F, MaxScrollPosition());
    if (std::exchange(position_, position) != position) {
        Stage::Invalidate();
    }
}

void ScrollView::StopGliding() {
    if (glide_) {
        glide_->Kill();
    }
}

void ScrollView::ScrollTo(float position, bool animated) {
    // A glide still running would go on writing its own positions over the new ones.
    StopGliding();
    goal_ = std::clamp(position, 0.0F, MaxScrollPosition());
    if (animated && goal_ != position_) {
        glide_ = Tween::Value(*this, position_, goal_, GLIDE_SECONDS, [this](float value) {
                     SetScrollPosition(value);
                 }).SetEase(Ease::OutCubic);
    } else {
        SetScrollPosition(goal_);
    }
}

void ScrollView::ScrollToStart(bool animated) {
    ScrollTo(0, animated);
}

void ScrollView::ScrollToEnd(bool animated) {
    ScrollTo(MaxScrollPosition(), animated);
}

void ScrollView::ScrollIntoView(const Node& node, bool animated) {
    // From the layout and not from the screen, on which the view may be scaled down to nothing.
    float start = Along(node.LocalBounds().Origin()) - Along(LocalBounds().Origin());
    for (const Node* inner = &node; inner != nullptr && inner != this;
         inner = inner->Parent().Get()) {
        start += Along(inner->Position());
    }
    // The smallest offset that shows the node's end. With a view of 400 and a node of 100 at 500,
    // that is 210, and the upper limit is 490: from 0 the view moves to 210, from 600 back to 490.
    // For a node too long to fit, the limit wins and its start is shown.
    const float least = start + Along(node.Size()) + THUMB_INSET - Along(Size());
    ScrollTo(std::min(std::max(position_, least), start - THUMB_INSET), animated);
}

void ScrollView::ScrollByWheel(float notches) {
    // Counts from the goal of a glide under way, so quick notches add up: two of -1 from 0 aim at
    // 220, not at 110 plus a bit.
    ScrollTo((glide_ ? goal_ : position_) - notches * WHEEL_STEP, true);
}

void ScrollView::OnLayout() {
    // Clamps again, since a new layout may have shortened the content.
    SetScrollPosition(position_);
}

void ScrollView::OnPointerDown() {
    StopGliding();
    dragging_ = false;
}

void ScrollView::OnPointerMove() {
    const Vec2 moved = Pointer::Position() - Pointer::PressPosition();
    const float along = Along(moved);
    if (!dragging_) {
        // The subtraction leaves the movement across the axis: for a vertical view moved by (5,
        // -20), 20 along is weighed against 5 across.
        const bool mostlyAlong = std::abs(along) >= std::abs(moved.x + moved.y - along);
        // A cancelled click means that something else, such as an inner view, has claimed the
        // press. This is checked only until the drag begins, because the view then cancels the
        // click itself.
        if (!CanScroll() || Pointer::IsClickCancelled() || std::abs(along) < DRAG_THRESHOLD ||
            !mostlyAlong) {
            return;
        }
        dragging_ = true;
        grabbedAt_ = position_;
        Pointer::CancelClick();
    }
    // The distance counts from the press, so the first step already covers the whole threshold.
    // Content follows the pointer, hence the minus.
    SetScrollPosition(grabbedAt_ - along);
}

void ScrollView::OnPointerUp() {
    if (std::exchange(dragging_, false)) {
        // At 1000 pixels a second the glide covers another 150, less if it meets an end.
        ScrollTo(position_ - Along(Pointer::Velocity()) * MOMENTUM_SECONDS, true);
    }
}

Vec2 ScrollView::ContentOffset() const {
    return IsHorizontal() ? Vec2{position_, 0} : Vec2{0, position_};
}

bool ScrollView::BlocksPointer() const {
    return CanScroll() || Box().HasFill() || IsPressable();
}

void ScrollView::Draw(Painter& painter) const {
    Node::Draw(painter);
    if (!CanScroll()) {
        return;
    }
    const Rect bounds = LocalBounds();
    const float track = Along(bounds.Size()) - 2 * THUMB_INSET;
    // A view of 400 over content of 1600 has a track of 380 and a thumb of 95. At the last offset,
    // 1200, the thumb runs from 295 to 390, one inset short of the edge.
    const float length = std::max(30.0F, track * Along(bounds.Size()) / Along(ContentSize()));
    const float start = THUMB_INSET + (track - length) * position_ / MaxScrollPosition();
    const float edge = THUMB_WIDTH + 2;
    painter.DrawBox(IsHorizontal()
                        ? Rect{bounds.x + start, bounds.Bottom() - edge, length, THUMB_WIDTH}
                        : Rect{bounds.Right() - edge, bounds.y + start, THUMB_WIDTH, length},
                    {.top = THUMB, .bottom = THUMB, .radius = THUMB_WIDTH / 2});
}

void ScrollView::SetAttribute(const Attribute& attribute) {
    if (attribute.name == "scrolls") {
        scrolls_ = attribute.AsBool();
    } else {
        Node::SetAttribute(attribute);
    }
}
