#pragma once

#include "platform/engine/Node.h"
#include "platform/render/Sprite.h"

#include <optional>

/// Shows a picture, or plays the frames of a sheet.
class Image : public Node {
public:
    enum class Fit { Contain, Stretch };

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    /// By address; the empty one clears, and a missing picture is logged as an error.
    void SetPicture(std::string_view address);
    /// Starts decoding, on a worker, a picture that an image will show soon, as one given it
    /// does; for a screen whose large pictures are known before it is built.
    static void Prepare(std::string_view address);

    const std::vector<Sprite>& Frames() const { return frames_; }
    /// The index is clamped to the frames there are.
    void ShowFrame(int index);
    /// Loops through the frames; 0 stops.
    void Animate(float framesPerSecond);

    void SetFlipped(bool flipped);
    /// Shows only this part of it, in shares of its size.
    void SetCrop(const Rect& crop);

    void SetAttribute(const Attribute& attribute) override;
    void Draw(Painter& painter) const override;

protected:
    Vec2 MeasureContent(Vec2 size) override;
    void OnLayout() override;

private:
    void ShowNextFrame();
    /// Where the picture is drawn in the node's own coordinates.
    Rect DrawnRect() const;
    /// Starts decoding the picture as soon as it is known where it is drawn: on the screen's
    /// layer, once it has a size there; in the world, at once.
    void PrepareSprite();

    Sprite sprite_;
    std::vector<Sprite> frames_;
    int frame_ = 0;
    Fit fit_ = Fit::Contain;
    Rect crop_{0, 0, 1, 1};
    bool flipped_ = false;
    bool keptAside_ = false;
    /// The size the picture was last prepared for, none once it changes.
    std::optional<Vec2> preparedFor_;
};

/// An image in the world: one unit large unless told otherwise, and centred on its position.
class SpriteNode : public Image {
public:
    SpriteNode();

protected:
    Vec2 ChildOrigin() const override { return {}; }
};
