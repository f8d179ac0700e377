/*
 * Hands the whole pile to the bag in one call; without a NUM attribute its size stays 1.
 */
#include "tower50/objects/Ashgrove_Item.h"

#include "platform/engine/Element.h"
#include "tower50/Ashgrove_BagManager.h"

void Ashgrove_Item::Configure(const Element& element) {
    Pickup::Configure(element);
    NUM = element.Int("NUM", NUM);
}

void Ashgrove_Item::ApplyEffect() {
    Ashgrove_BagManager::Instance()->Gain(*this, NUM);
}
