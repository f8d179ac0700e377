#include "platform/engine/Image.h"

#include "platform/base/Log.h"
#include "platform/base/Timers.h"
#include "platform/engine/Element.h"
#include "platform/engine/Stage.h"
#include "platform/render/DecodedPictures.h"
#include "platform/render/Painter.h"

#include <algorithm>

void Image::SetSprite(Sprite sprite) {
    if (sprite == sprite_) {
        return;
    }
    sprite_ = std::move(sprite);
    preparedFor_.reset();
    PrepareSprite();
    if (HasAutoWidth() || HasAutoHeight()) {
        MarkLayoutDirty();
    } else if (IsShownInHierarchy()) {
        Stage::Invalidate();
    }
}

void Image::SetPicture(std::string_view address) {
    SetSprite(address.empty() ? Sprite() : Sprite::Load(address));
    if (!address.empty() && !sprite_) {
        Log::Error("[Image] there is no picture {}", address);
    }
}

void Image::Prepare(std::string_view address) {
    DecodedPictures::PrepareForDrawing(Sprite::Load(address));
}

void Image::ShowFrame(int index) {
    frame_ = std::max(0, index);
    if (!frames_.empty()) {
        SetSprite(frames_[std::min(static_cast<std::size_t>(frame_), frames_.size() - 1)]);
    }
}

void Image::Animate(float framesPerSecond) {
    if (framesPerSecond > 0) {
        Timers::Add(1 / framesPerSecond, Timers::FOREVER, {this, &Image::ShowNextFrame});
    } else {
        Timers::Remove({this, &Image::ShowNextFrame});
    }
}

void Image::ShowNextFrame() {
    ShowFrame(frame_ + 1 < static_cast<int>(frames_.size()) ? frame_ + 1 : 0);
}

void Image::SetFlipped(bool flipped) {
    flipped_ = flipped;
    Stage::Invalidate();
}

void Image::SetCrop(const Rect& crop) {
    if (crop != crop_) {
        crop_ = crop;
        Stage::Invalidate();
    }
}

void Image::SetAttribute(const Attribute& attribute) {
    const std::string& name = attribute.name;
    if (name == "src") {
        SetPicture(attribute.value);
    } else if (name == "sheet") {
        frames_ = Sprite::LoadSheet(attribute.value);
        ShowFrame(frame_);
    } else if (name == "frame") {
        ShowFrame(attribute.AsInt());
    } else if (name == "fps") {
        Animate(attribute.AsFloat());
    } else if (name == "fit") {
        fit_ = static_cast<Fit>(attribute.AsChoice({"contain", "stretch"}));
    } else if (name == "flip") {
        SetFlipped(attribute.AsBool());
    } else if (name == "keep") {
        keptAside_ = attribute.AsBool();
    } else {
        Node::SetAttribute(attribute);
    }
}

Vec2 Image::MeasureContent(Vec2 size) {
    if (!sprite_) {
        return Node::MeasureContent(size);
    }
    const Vec2 natural = sprite_.Size();
    if (HasAutoWidth() && HasAutoHeight()) {
        return natural;
    }
    return natural * (HasAutoWidth() ? size.y / natural.y : size.x / natural.x);
}

void Image::OnLayout() {
    PrepareSprite();
}

Rect Image::DrawnRect() const {
    const Rect bounds = LocalBounds();
    if (fit_ == Fit::Stretch) {
        return bounds;
    }
    const Vec2 natural = sprite_.Size();
    const Vec2 size = natural * std::min(bounds.w / natural.x, bounds.h / natural.y);
    const Vec2 corner = bounds.Center() - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

void Image::PrepareSprite() {
    if (!sprite_) {
        return;
    }
    // Laid out as the display list lays it out: each node's density divides the scale at rest.
    float restScale = 1;
    const Node* root = this;
    for (const Node* node = this; node != nullptr; node = node->Parent().Get()) {
        restScale /= node->Density();
        root = node;
    }
    const Rect rect = DrawnRect();
    if (root == &Stage::Ui() && !rect.IsEmpty()) {
        if (preparedFor_ != rect.Size()) {
            preparedFor_ = rect.Size();
            Painter::PrepareSprite(sprite_, rect.Size(), restScale, {.keptAside = keptAside_});
        }
    } else if (!preparedFor_ && (root == &Stage::World() || !Painter::IsLarge(sprite_))) {
        // At the size it is stored at: in the world a camera sets the scale, which only the
        // picture drawn knows; a small picture stays decoded at that size anyway.
        preparedFor_ = Vec2{};
        DecodedPictures::PrepareForDrawing(sprite_);
    }
}

void Image::Draw(Painter& painter) const {
    Node::Draw(painter);
    if (!sprite_) {
        return;
    }
    const Rect bounds = LocalBounds();
    const Rect rect = DrawnRect();
    if (crop_ != Rect{0, 0, 1, 1}) {
        PaintState state = painter.State();
        const Rect shown{bounds.x + crop_.x * bounds.w, bounds.y + crop_.y * bounds.h,
                         crop_.w * bounds.w, crop_.h * bounds.h};
        state.clip = state.clip.Intersection(state.transform.Apply(shown));
        painter.SetState(state);
    }
    painter.DrawSprite(rect, sprite_, {.flipX = flipped_, .keptAside = keptAside_});
}

SpriteNode::SpriteNode() {
    SetAnchor({0.5F, 0.5F});
    SetSize({1, 1});
}
