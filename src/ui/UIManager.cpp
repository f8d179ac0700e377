/*
 * Creates views from UI packages, places them on layers and keeps a registry of them by id. Init
 * has to run first, as it builds the layers that GetLayer looks up. ShowView and PopupView then
 * load the package, create the node, give it the binding, wake it and register it; RemoveView
 * takes it out and disposes it. The alerts, the loading cover and the transitions are views opened
 * through PopupView.
 */
#include "ui/UIManager.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/RcrsSetting.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "platform/ui/UIPackage.h"
#include "services/MainGameHooks.h"
#include "ui/MyGLoader.h"
#include "ui/UIAlert.h"
#include "ui/UIDark.h"
#include "ui/UILoading.h"
#include "ui/UIOperateConfirm.h"
#include "ui/UIPackageHelper.h"
#include "ui/UITransition.h"

namespace Deepward {
namespace {

// Init adds the containers in this order, so it is also the stacking order, bottom to top.
constexpr std::pair<LayerEnum, const char*> LAYERS[] = {
    {LayerEnum::BackGround, "BackGround"},
    {LayerEnum::Panel, "Panel"},
    {LayerEnum::Window, "Window"},
    {LayerEnum::Tips, "Tips"},
    {LayerEnum::Top, "Top"},
};

/// A view that fails to wake must not stay behind, covering the game.
void Wake(FUI& view, Node& go) {
    try {
        view.Awake(go);
    } catch (const std::exception&) {
        // The base version is called on purpose: an override could touch fields that the broken
        // Awake has not bound yet.
        view.FUI::Dispose();
        throw;
    }
}

void Present(FUI& view, Node& go) {
    Wake(view, go);
    go.FillParent();
    // The opening animation is optional; a layout without a "showAni" simply appears.
    if (const Handle<Transition> showAni = Transition::Find(go, "showAni")) {
        showAni->Play();
    }
}

AlertPanel::Handler ButtonHandler(const Action& callback) {
    // The handler outlives this call, so it keeps a copy of the callback. The dialog it is given
    // is not passed on.
    return {Unowned, [callback](const Handle<FUI>&) { callback(); }};
}

AlertPanel::Options Question(const std::string& content, bool longText, const Action& yes,
                             const Action& no) {
    return {.content = content,
            .longText = longText,
            .twinButton = true,
            .onPosBtnClick = ButtonHandler(yes),
            .onNegBtnClick = ButtonHandler(no)};
}

Action FadeOutOfBlack(UIManager& manager, const Action& callback) {
    // The result opens a fade from black when it is run, and the callback follows on the first
    // update of that fade, while the screen is still dark or nearly so.
    return {&manager, [&manager, callback] {
                manager.PopupView<UIDark>().StartDarkTransition(DarkType::Out, callback, nullptr);
            }};
}

} // namespace

void UIManager::Init() {
    Button::SetDefaultSound(AudioManager::Instance().GetNAudioClip(
        RcrsSetting::AudioPath(RcrsSetting::AUDIO_BUTTON_COMMON)));
    if (!root_) {
        root_ = Stage::Ui().Add("UIRoot");
        root_->FillParent();
        // The views must still have their nodes when the scene's end disposes them.
        root_->KeepAcrossScenes();
    }
    for (const auto& [layer, name] : LAYERS) {
        Node& container = root_->Add(name);
        container.FillParent();
        layerMap[layer] = container;
    }
    // These two are loaded ahead; other packages come in when CreateComponent first needs them.
    AddPackage("Common");
    AddPackage("Icon");
    Templates::RegisterNode<MyGLoader>("loader");
    ConnectServices();
}

void UIManager::ConnectServices() {
    MainGameHooks& hooks = MainGameHooks::Instance();
    hooks.showTip = {this, &UIManager::ShowTips};
    hooks.alert = {this, [this](const std::string& text) {
                       // Services may raise an alert while there are no layers, and GetLayer would
                       // throw then.
                       if (HasLayers()) {
                           Alert(text);
                       }
                   }};
    hooks.openLoading = {this, [this] { Loading(); }};
    hooks.closeLoading = {this, &UIManager::closeLoading};
    hooks.fireEvent = {this,
                       [](const std::string& id) { EventManager::Instance().TriggerEvent(id); }};
}

void UIManager::Dispose() {
    // Views go before the root, so that each Dispose still finds its node.
    RemoveAll();
    if (root_) {
        root_->Destroy();
    }
    Button::SetDefaultSound(Button::THEME_SOUND);
    // RemoveAll works from a snapshot, so what is left here was opened while the others were
    // closing.
    Log::Info("[UIManager] views left: {}", viewMap.size());
}

Node& UIManager::GetLayer(LayerEnum layer) const {
    return *layerMap.at(layer);
}

FUI& UIManager::ShowView(std::unique_ptr<FUI> created, LayerEnum layer) {
    Node& go = CreateComponent(*created, GetLayer(layer));
    FUI& view = FUI::GiveTo(go, std::move(created));
    Present(view, go);
    // The id is given only after Awake, so within its Awake the view cannot close itself through
    // RemoveSelf.
    view.instanceId = _instanceId++;
    view.viewType = layer;
    viewMap[view.instanceId] = view;
    return view;
}

FUI& UIManager::PopupView(std::unique_ptr<FUI> created, LayerEnum layer) {
    Node& go = CreateComponent(*created, GetLayer(layer));
    FUI& view = FUI::GiveTo(go, std::move(created));
    // Reserved at once, because its Awake may open further views.
    view.instanceId = _instanceId++;
    // Has to be set before Awake, which uses it to decide whether the view counts as a pop-up.
    view.viewType = layer;
    Present(view, go);
    // Entered only after waking has succeeded, so a view that throws leaves no entry behind.
    viewMap[view.instanceId] = view;
    return view;
}

FUI& UIManager::CreateUI(std::unique_ptr<FUI> created) {
    // Without a layer, an id or an entry in the registry, such a view is not closed by RemoveView
    // or RemoveAll. Its user has to place and dispose it.
    Node& go = CreateComponent(*created, nullptr);
    FUI& view = FUI::GiveTo(go, std::move(created));
    Wake(view, go);
    return view;
}

Node& UIManager::CreateComponent(const FUI& view, Handle<Node> parent) {
    AddPackage(view.UIPackageName);
    const Handle<Node> go = UIPackage::CreateObject(view.UIPackageName, view.UIResName, parent);
    // Fails before a binding is attached, naming both the package and the component that it lacks.
    if (!go) {
        Fail("the UI package {} has no component {}", view.UIPackageName, view.UIResName);
    }
    return *go;
}

FUI* UIManager::FindView(bool (*matches)(const FUI&)) const {
    for (const auto& [id, view] : viewMap) {
        // An entry can outlast its view when the node was destroyed elsewhere; the handle then
        // reads as none and is skipped.
        if (view && matches(*view)) {
            return view.Get();
        }
    }
    return nullptr;
}

int UIManager::IdOf(const FUI* view) {
    // No view gives -1, which differs from the 0 of a view that is not registered.
    if (view == nullptr) {
        Log::Info("here");
        return -1;
    }
    return view->instanceId;
}

void UIManager::RemoveView(FUI& view) {
    // A binding that was never registered has the id 0 too, which is some other view's.
    const auto entry = viewMap.find(view.instanceId);
    if (entry == viewMap.end() || entry->second.Get() != &view) {
        Log::Info("[UIManager] RemoveView, id {} not exists", view.instanceId);
        return;
    }
    // Erased before Dispose, so that a RemoveSelf made during it finds no entry and does not
    // dispose the view a second time.
    viewMap.erase(entry);
    Log::Guard(view.UIResName, [&view] { view.Dispose(); });
    // Overrides call the base last, so one that threw has not reached it. The base part is then
    // run here to drop the listeners, the timers and the node.
    if (view.IsAlive()) {
        view.FUI::Dispose();
    }
}

void UIManager::RemoveById(int viewId) {
    const auto entry = viewMap.find(viewId);
    if (entry != viewMap.end() && entry->second) {
        entry->second->RemoveSelf();
    }
}

void UIManager::RemoveAll() {
    // Iterates over a copy, because RemoveById erases from the map itself.
    for (const auto& [id, view] : std::map(viewMap)) {
        RemoveById(id);
        // RemoveById passes over entries whose view is already dead, so those are dropped here.
        viewMap.erase(id);
    }
}

void UIManager::AddPackage(const std::string& packageName) {
    // "City" is loaded from "UI/City/City". A name is noted only after a successful load, so a
    // failed one is tried again on the next call.
    if (!IsPackExist(packageName) &&
        UIPackageHelper::AddPackage(fmt::format("UI/{0}/{0}", packageName))) {
        packMap.insert(packageName);
    }
}

bool UIManager::IsPackExist(const std::string& packName) const {
    return packMap.contains(packName);
}

void UIManager::RemovePackage(const std::string& packageName) {
    // Removes only what this manager has added, and only if the package is still loaded.
    if (packMap.erase(packageName) > 0 && UIPackage::Exists(packageName)) {
        UIPackage::Remove(packageName);
    }
}

UIAlert& UIManager::Alert(const std::string& content, const Action& ok_callback, bool autoClose) {
    auto& alert = PopupView<UIAlert>();
    // The view must be open first, since its Awake connects the widgets that ShowAlert fills. With
    // twinButton left off, one button is shown.
    alert.ShowAlert(
        {.content = content, .autoClose = autoClose, .onPosBtnClick = ButtonHandler(ok_callback)});
    return alert;
}

UIAlert& UIManager::Confirm(const std::string& content, const Action& ok_callback,
                            const Action& cancel_callback) {
    auto& alert = PopupView<UIAlert>();
    alert.ShowAlert(Question(content, false, ok_callback, cancel_callback));
    return alert;
}

UIAlert& UIManager::LongConfirm(const std::string& content, const Action& ok_callback,
                                const Action& cancel_callback) {
    auto& alert = PopupView<UIAlert>();
    alert.ShowAlert(Question(content, true, ok_callback, cancel_callback));
    return alert;
}

UIOperateConfirm& UIManager::ConfirmOperate(const std::string& content, bool longText,
                                            const std::string& title, const Action& posCallback,
                                            const Action& negCallback) {
    // Starts from the same two-button options as Confirm and adds the title, which hides itself
    // when empty.
    AlertPanel::Options options = Question(content, longText, posCallback, negCallback);
    options.title = title;
    auto& confirm = PopupView<UIOperateConfirm>();
    confirm.ShowAlert(options);
    return confirm;
}

void UIManager::Loading(int /*timeout*/) {
    PopupView<UILoading>();
}

void UIManager::closeLoading() {
    RemoveByType<UILoading>();
}

void UIManager::ShowTips(const std::string& content) {
    MsgManager::Instance().PopupTextTip(content);
}

void UIManager::StartMapTransition(int mapId, const Action& callback) {
    // The transition gets the fade as its callback, so the caller's own runs only once the fade
    // has begun.
    PopupView<UITransition>().StartTransition(mapId, FadeOutOfBlack(*this, callback));
}

UITransition& UIManager::StartModifiedMapTransition(int mapId, const Action& successCallback,
                                                    const Action& failureCallback) {
    auto& transition = PopupView<UITransition>();
    // Only success leads through the fade; the failure callback is passed on as it is.
    transition.StartModifiedTransition(mapId, FadeOutOfBlack(*this, successCallback),
                                       failureCallback);
    return transition;
}

} // namespace Deepward
