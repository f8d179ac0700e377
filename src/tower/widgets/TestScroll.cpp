/*
 * Advances the scroll position by a fixed step, and past the end hides the mask and opens the
 * selector.
 */
#include "tower/widgets/TestScroll.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Element.h"
#include "platform/ui/ScrollView.h"
#include "services/UIManager.h"

void TestScroll::Configure(const Element& element) {
    speed = element.Float("speed", speed);
}

void TestScroll::FixedUpdate() {
    // Starting again from 0 makes the end fire once for each pass.
    if (progress_ > 1) {
        progress_ = 0;
        OnReachedEnd();
    }
    // A speed of 0.1 takes about ten seconds for the whole text.
    progress_ += speed * Time::FIXED_DELTA;
    ScrollView& rect = GetNode().To<ScrollView>();
    rect.ScrollTo(progress_ * rect.MaxScrollPosition());
}

void TestScroll::OnReachedEnd() const {
    Log::Info("到底了");
    GetNode().Parent()->Get("Mask").SetActive(false);
    UIManager::Instance()->Get("SelectDifficult").SetActive(true);
}
