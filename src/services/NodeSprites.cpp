/*
 * Swaps or tints the picture of a node. Colouring a button again sets plain white, not the tint it
 * had before it was greyed.
 */
#include "services/NodeSprites.h"

#include "platform/engine/Image.h"
#include "services/BundleManager.h"

namespace Utils {
namespace {

constexpr Color GRAY_TINT = Color::Hex(0x666666, 0xCC);

} // namespace

void ChangeSprite(Node& go, const std::string& sprite, int index) {
    using Runekeep::BundleManager;
    // Index 2 picks the third frame; one below -1 turns into a huge unsigned number, which at()
    // rejects.
    ChangeSprite(go, index == -1 ? BundleManager::LoadSprite(sprite)
                                 : BundleManager::LoadSubSprites(sprite).at(
                                       static_cast<std::size_t>(index)));
}

void ChangeSprite(Node& go, const Sprite& sprite) {
    if (auto* image = dynamic_cast<Image*>(&go)) {
        image->SetSprite(sprite);
    }
}

void ImageToGray(Node& button) {
    button.SetTint(GRAY_TINT);
}

void ImageToColored(Node& button) {
    button.SetTint(Color::WHITE);
}

} // namespace Utils
