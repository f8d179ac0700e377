/*
 * The wall stays invisible until it is triggered, and the save remembers it by name. When the
 * object awakes again, that record decides whether it is shown at once.
 */
#include "tower50/objects/Ashgrove_HiddenWall.h"

#include "platform/engine/Element.h"
#include "platform/engine/Image.h"
#include "services/EventManager.h"
#include "services/SimpleFrameAnimation.h"
#include "tower/SoundManager.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

void Ashgrove_HiddenWall::Configure(const Element& element) {
    countTo = element.Text("countTo");
    collidedSprite = element.Text("collidedSprite");
}

void Ashgrove_HiddenWall::Awake() {
    MapObject::Awake();
    // A wall found earlier comes back visible without passing through Trigger, so its counter does
    // not go up again.
    collided = Ashgrove_SaveLoad::ContainsHiddenWall(Name());
    GetNode().SetVisible(collided);
    ShowAsWall();
}

void Ashgrove_HiddenWall::OnCollided() {
    if (!collided) {
        Trigger();
    }
}

void Ashgrove_HiddenWall::Trigger() {
    // Only OnCollided tests this flag; each call of Trigger adds one to the counter.
    collided = true;
    Ashgrove_SaveLoad::AddHiddenWall(Name());
    if (!countTo.empty()) {
        Ashgrove_SaveLoad::AddToCounter(countTo, 1);
    }
    GetNode().SetVisible(true);
    // The wall sprite is set again once the animation has ended.
    GetComponent<SimpleFrameAnimation>()->PlayOnce({this, &Ashgrove_HiddenWall::ShowAsWall}, true);
    SoundManager::PlaySound(SoundManager::door);
    EventManager::Instance().TriggerEvent("OnHiddenWallOpen");
}

void Ashgrove_HiddenWall::ShowAsWall() {
    GetNode().To<Image>().SetSprite(Sprite::Load(collidedSprite));
}
