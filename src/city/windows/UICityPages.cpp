/*
 * Fills the slots of the city screen with panels and moves between the two middle pages. Swipes
 * and arrows both end in SwitchMidNode, which turns down a page that is on show already or whose
 * guide has not started. ShowPage then puts in the bottom strip that goes with the page. The
 * selected index of midCtrl is the record of the current page, so ShowPage sets it before it
 * refreshes the swipe hint.
 */
#include "city/windows/UIAMidCity.h"
#include "city/windows/UIBMidCity.h"
#include "city/windows/UICity.h"
#include "city/windows/UIMsgBottom.h"
#include "city/windows/UIProduceBottom.h"
#include "city/windows/UITopCity.h"
#include "core/CommonSetting.h"
#include "core/GuideManager.h"
#include "platform/ui/SwipeGesture.h"
#include "ui/UIManager.h"

#include <cmath>

namespace Deepward {
namespace {

/// The finger moves against the page that it brings in.
GuideContent GuideToReach(UICity::MidCtrl page) {
    return page == UICity::MidCtrl::Right ? GuideContent::LeftSwipeUnlock
                                          : GuideContent::RightSwipeUnlock;
}

} // namespace

template <class T>
T& UICity::RefreshNode(FUI& node) {
    // The first use of a slot creates an empty handle, so there is nothing to dispose of yet. An
    // old panel is disposed before its nodes are destroyed below.
    Handle<FUI>& shown = nodeFui[&node];
    if (shown) {
        shown->Dispose();
    }
    T& panel = UIManager::Instance().CreateUI<T>();
    shown = panel;
    node.NodeGo->DestroyChildren();
    node.NodeGo->AddChild(*panel.NodeGo);
    return panel;
}

void UICity::InitPages() {
    RefreshNode<UITopCity>(*viewNode->topNode);
    RefreshNode<UIAMidCity>(*viewNode->midNodeA);
    RefreshNode<UIBMidCity>(*viewNode->midNodeB);
    for (const Handle<Node>& page : {viewNode->midNodeA->self, viewNode->midNodeB->self}) {
        SwipeGesture& gesture = SwipeGesture::On(*page);
        gesture.actionDistance = CommonSetting::SWIPE_GESTURE_ACTION_DISTANCE;
        // The captured reference names the gesture object itself and not a local of the loop, so
        // that object must exist for as long as swipes are reported.
        gesture.onAction.Set(this, [this, &gesture] { OnSwipe(gesture); });
    }
    // The arrows do what a swipe does, for a mouse and a keyboard.
    Gate(viewNode->self->Get<Button>("rightPageBtn"), GuideToReach(MidCtrl::Right),
         {this, [this] { SwitchMidNode(MidCtrl::Right); }});
    Gate(viewNode->self->Get<Button>("leftPageBtn"), GuideToReach(MidCtrl::Left),
         {this, [this] { SwitchMidNode(MidCtrl::Left); }});
    // ShowPage is called directly, because SwitchMidNode does nothing when the page is already
    // selected or its guide has not started, and the bottom slot would stay unfilled.
    ShowPage(MidCtrl::Left);
}

void UICity::OnSwipe(const SwipeGesture& gesture) {
    // Only a mainly horizontal move counts. A velocity of (-300, 100) brings in the right page,
    // while (100, -300) does nothing.
    if (std::abs(gesture.velocity.x) > std::abs(gesture.velocity.y)) {
        SwitchMidNode(gesture.velocity.x > 0 ? MidCtrl::Left : MidCtrl::Right);
    }
}

void UICity::SwitchMidNode(MidCtrl ctrl) {
    GuideManager& guides = GuideManager::Instance();
    const bool onShow = static_cast<int>(ctrl) == viewNode->midCtrl->SelectedIndex();
    if (!onShow && !guides.IsUnstart(GuideToReach(ctrl))) {
        guides.FinishGuide(GuideToReach(ctrl));
        ShowPage(ctrl);
    }
}

void UICity::ShowPage(MidCtrl ctrl) {
    if (ctrl == MidCtrl::Left) {
        RefreshNode<UIMsgBottom>(*viewNode->bottomNode).SetOuterCtrl(*viewNode->msgFoldCtrl);
    } else {
        RefreshNode<UIProduceBottom>(*viewNode->bottomNode);
        // Only the message strip is given this controller, so the fold is put back to 0 when the
        // other strip takes its place.
        viewNode->msgFoldCtrl->SetSelectedIndex(0);
    }
    viewNode->midCtrl->SetSelectedIndex(static_cast<int>(ctrl));
    RefreshSwipeHint();
}

void UICity::RefreshSwipeHint() {
    // Both swipes can be waiting at once; the finger shows the one that leaves the page on show.
    const bool onLeft = viewNode->midCtrl->SelectedIndex() == static_cast<int>(MidCtrl::Left);
    const GuideContent guide = GuideToReach(onLeft ? MidCtrl::Right : MidCtrl::Left);
    const bool hinted = freshGuides_.contains(guide) && GuideManager::Instance().IsExecuting(guide);
    // The hint plays endlessly, so both are stopped before one may start; otherwise the hint of
    // the page just left would go on.
    viewNode->leftSwipe->Stop();
    viewNode->rightSwipe->Stop();
    viewNode->finger->SetVisible(hinted);
    if (hinted) {
        (onLeft ? viewNode->leftSwipe : viewNode->rightSwipe)->Play(Transition::ENDLESS);
    }
}

} // namespace Deepward
