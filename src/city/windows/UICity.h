#pragma once

#include "config/OutsideType.h"
#include "core/GuideContent.h"
#include "ui/bindings/City/FUICityUI.h"

#include <map>
#include <set>

class SwipeGesture;

namespace Deepward {

/// The home screen while the party is in the city: a frame around a top bar, two pages of
/// buildings that the player swipes between, and a bottom strip. Its own controls appear as their
/// guides start. The pages are in UICityPages.cpp.
class UICity : public FGUI::City::FUICityUI {
public:
    enum class MidCtrl { Left = 0, Right = 1 };

    void Awake(Handle<Node> go) override;
    void Dispose() override;

private:
    void InitPages();
    /// Puts a new panel into a slot, in place of the one that was there.
    template <class T>
    T& RefreshNode(FUI& node);
    void OnSwipe(const SwipeGesture& gesture);
    void SwitchMidNode(MidCtrl ctrl);
    void ShowPage(MidCtrl ctrl);
    void RefreshSwipeHint();

    void InitButtons();
    /// Shows a button once its guide has started.
    void ShowWithGuide(Button& button, GuideContent guide);
    /// The same, and a click runs `action` and finishes the guide.
    void Gate(Button& button, GuideContent guide, const Action& action);
    void RefreshBtn(GuideContent guide);
    void Listen();
    void RefreshProduceText();
    void RefreshGatherBtn();
    void RefreshImmulateBtn();
    void RefreshAllocateBtn();
    void RefreshEnergyBtn();
    void RefreshTaskBtn();
    void OnGatherBtnClick();
    void OnImmulateBtnClick();
    void OnTrialBtnClick();
    void OnGuideStatusChange(GuideContent guide);
    void OnProduceModified(int /*workerId*/) { RefreshAllocateBtn(); }
    void OnOutsideLevelUp(OutsideType type);

    Handle<Button> rogueBtn;
    Handle<Button> genBtn;
    Handle<Button> bossBtn;
    Handle<Button> gemShopBtn;
    /// The panel in each slot.
    std::map<const FUI*, Handle<FUI>> nodeFui;
    std::map<GuideContent, Handle<Button>> gatedButtons_;
    /// The guides that started while this screen was up; only those are hinted at.
    std::set<GuideContent> freshGuides_;
};

} // namespace Deepward
