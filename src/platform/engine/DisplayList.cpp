#include "platform/engine/DisplayList.h"

#include "platform/base/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Stage.h"

#include <algorithm>

namespace {

constexpr Rect SCREEN{0, 0, Stage::DESIGN_SIZE.x, Stage::DESIGN_SIZE.y};
/// Room for shadows and focus rings.
constexpr float OVERDRAW = 16;

bool MayBeSeen(const DisplayList::Item& item) {
    const float turning = item.state.transform.degrees != 0 ? item.bounds.Size().Length() / 2 : 0;
    return item.node->DrawsBeyondBounds() ||
           !item.bounds.Grown(OVERDRAW + turning).Intersection(item.state.clip).IsEmpty();
}

bool Covers(const DisplayList::Item& item, Vec2 point) {
    return item.state.clip.Contains(point) &&
           item.node->LocalBounds().Contains(item.state.transform.Unapply(point));
}

} // namespace

DisplayList::DisplayList() {
    Stage::World().UpdateLayout();
    Stage::Ui().UpdateLayout();
    const Item screen{.state = {.clip = SCREEN}, .bounds = SCREEN, .touchable = true};
    if (const Handle<Camera> camera = Camera::Main()) {
        AddWorld(*camera, screen, true);
    }
    AddLayer(Stage::Ui(), screen);
}

void DisplayList::AddWorld(const Camera& camera, const Item& viewport, bool touchable) {
    Item lens = viewport;
    lens.node = nullptr;
    lens.state.transform = camera.Projection(viewport.bounds);
    lens.state.restScale =
        viewport.node == nullptr
            ? lens.state.transform.scale.x
            : camera.Projection(viewport.node->LocalBounds()).scale.x * viewport.state.restScale;
    lens.state.clip = viewport.VisibleBounds();
    lens.order = 0;
    lens.touchable = touchable;
    AddLayer(Stage::World(), lens);
}

void DisplayList::AddLayer(Node& root, const Item& parent) {
    std::vector<Item> layer;
    Collect(root, parent, layer);
    std::ranges::stable_sort(layer, {}, &Item::order);
    for (const Item& item : layer) {
        items_.push_back(item);
        const auto* view = &root == &Stage::Ui() ? dynamic_cast<CameraView*>(item.node) : nullptr;
        if (view != nullptr && !item.bounds.IsEmpty()) {
            if (const Handle<Camera> camera = view->GetCamera()) {
                AddWorld(*camera, item, false);
            }
        }
    }
}

void DisplayList::Collect(Node& node, const Item& parent, std::vector<Item>& layer) {
    if (!node.IsShown()) {
        return;
    }
    Item item = parent;
    item.node = &node;
    item.state.transform = parent.state.transform.Then(node.LocalTransform());
    item.state.restScale = parent.state.restScale / node.Density();
    item.state.tint = (parent.state.tint * node.Tint()).Faded(node.Alpha());
    item.state.grayed = parent.state.grayed || node.IsGrayed();
    item.bounds = item.state.transform.Apply(node.LocalBounds());
    item.order = node.SortingOrder().value_or(parent.order);
    item.touchable = parent.touchable && node.IsTouchable();
    if (MayBeSeen(item)) {
        layer.push_back(item);
    }

    if (node.ClipsChildren()) {
        item.state.clip = item.state.clip.Intersection(
            item.state.transform.Apply(node.LocalBounds().Grown(-node.Box().borderWidth)));
        if (item.state.clip.IsEmpty()) {
            return;
        }
    }
    item.state.transform.origin = item.state.transform.Apply(-node.ContentOffset());
    for (const auto& child : node.ChildList()) {
        Collect(*child, item, layer);
    }
}

const DisplayList::Item* DisplayList::ItemOf(const Node& node) const {
    const auto found = std::ranges::find(items_, &node, &Item::node);
    return found != items_.end() ? &*found : nullptr;
}

Handle<Node> DisplayList::HitTest(Vec2 point) const {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->touchable && Covers(*item, point) && item->node->BlocksPointer()) {
            return item->node;
        }
    }
    return nullptr;
}

std::optional<Vec2> DisplayList::ReachablePoint(const Node& node) const {
    const Item* item = ItemOf(node);
    const Rect area = item != nullptr ? item->VisibleBounds() : Rect{};
    if (area.IsEmpty()) {
        return std::nullopt;
    }
    for (const Vec2 share : {Vec2{0.5F, 0.5F}, Vec2{0.5F, 0.03F}, Vec2{0.5F, 0.97F},
                             Vec2{0.03F, 0.5F}, Vec2{0.97F, 0.5F}}) {
        const Vec2 point = area.Origin() + area.Size() * share;
        if (const Handle<Node> hit = HitTest(point); hit && hit->IsInside(node)) {
            return point;
        }
    }
    return std::nullopt;
}

std::size_t DisplayList::FirstUncovered() const {
    for (std::size_t index = items_.size(); index-- > 0;) {
        const Item& item = items_[index];
        if (item.state.tint.a == 255 && item.node->IsOpaque() && item.VisibleBounds() == SCREEN) {
            return index;
        }
    }
    return 0;
}

void DisplayList::Draw(Painter& painter) const {
    const std::size_t first = FirstUncovered();
    // A walk that draws nothing first finds the glyphs and pictures still to be made, so that
    // workers make them together rather than the drawing one after another as it meets them.
    painter.Foresee([&] {
        for (std::size_t index = first; index < items_.size(); ++index) {
            const Item& item = items_[index];
            if (item.state.tint.a > 0) {
                painter.SetState(item.state);
                try {
                    item.node->PrepareDraw(painter);
                    item.node->Draw(painter);
                } catch (const std::exception&) {
                    // Harmless: drawing it for real reports it.
                }
            }
        }
    });
    if (first == 0) {
        const Handle<Camera> camera = Camera::Main();
        const Color ground = camera ? camera->Background() : Color::BLACK;
        painter.SetState({.clip = SCREEN});
        painter.DrawBox(SCREEN, {.top = ground, .bottom = ground});
    }
    for (std::size_t index = first; index < items_.size(); ++index) {
        const Item& item = items_[index];
        if (item.state.tint.a > 0) {
            painter.SetState(item.state);
            Log::Guard("Draw", [&] { item.node->Draw(painter); });
        }
    }
}
