#pragma once

#include "core/I_Manager.h"
#include "platform/base/SingletonTemplate.h"
#include "ui/FUI.h"

#include <map>
#include <set>

namespace Deepward {

class UIAlert;
class UIOperateConfirm;
class UITransition;

/// The main game's window manager: its layers, the open views, the loaded UI packages, and
/// shortcuts to the common dialogs. A search by type finds the oldest view of T or a class derived
/// from it.
class UIManager : public SingletonTemplate<UIManager>, public I_Manager {
public:
    /// The views that are open on the layers Window and Top.
    int popViewCount = 0;

    void Init() override;
    /// Closes every view and removes the layers. The packages stay loaded.
    void Dispose() override;
    bool HasLayers() const { return static_cast<bool>(root_); }
    Node& GetLayer(LayerEnum layer) const;

    /// Opens a panel, which learns its id and layer after its Awake.
    template <class T>
    T& ShowView(LayerEnum layer = LayerEnum::Panel) {
        return static_cast<T&>(ShowView(std::make_unique<T>(), layer));
    }
    /// Opens a pop-up, which knows its id and layer in its Awake. Its mask is part of its layout.
    template <class T>
    T& PopupView(LayerEnum layer = LayerEnum::Window, bool /*IsAddMask*/ = true) {
        return static_cast<T&>(PopupView(std::make_unique<T>(), layer));
    }
    /// Builds a view that is neither placed nor registered; the caller adds and disposes it.
    template <class T>
    T& CreateUI() {
        return static_cast<T&>(CreateUI(std::make_unique<T>()));
    }

    template <class T>
    Handle<T> TryGetView() const {
        return static_cast<T*>(FindView(Is<T>));
    }
    /// Opens a panel when there is none.
    template <class T>
    T& GetView() {
        const Handle<T> open = TryGetView<T>();
        return open ? *open : ShowView<T>();
    }
    /// -1 when there is none.
    template <class T>
    int GetIdByType() const {
        return IdOf(FindView(Is<T>));
    }

    void RemoveView(FUI& view);
    void RemoveById(int viewId);
    template <class T>
    void RemoveByType() {
        RemoveById(GetIdByType<T>());
    }
    template <class T>
    bool TryRemoveByType() {
        FUI* open = FindView(Is<T>);
        if (open != nullptr) {
            RemoveView(*open);
        }
        return open != nullptr;
    }
    void RemoveAll();

    void AddPackage(const std::string& packageName);
    bool IsPackExist(const std::string& packName) const;
    void RemovePackage(const std::string& packageName);

    // The close button of these dialogs only closes them; it calls nobody back.
    UIAlert& Alert(const std::string& content, const Action& ok_callback = nullptr,
                   bool autoClose = true);
    UIAlert& Confirm(const std::string& content, const Action& ok_callback,
                     const Action& cancel_callback = nullptr);
    UIAlert& LongConfirm(const std::string& content, const Action& ok_callback,
                         const Action& cancel_callback = nullptr);
    UIOperateConfirm& ConfirmOperate(const std::string& content, bool longText,
                                     const std::string& title, const Action& posCallback,
                                     const Action& negCallback = nullptr);

    /// Each call adds an indicator, which stays until a closeLoading.
    void Loading(int timeout = 0);
    void closeLoading();
    void ShowTips(const std::string& content);

    /// Shows the travel screen to a map (0 for the city), then calls back in the dark.
    void StartMapTransition(int mapId, const Action& callback);
    /// The same, but the screen waits for its SetResult.
    UITransition& StartModifiedMapTransition(int mapId, const Action& successCallback,
                                             const Action& failureCallback);

private:
    template <class T>
    static bool Is(const FUI& view) {
        return dynamic_cast<const T*>(&view) != nullptr;
    }
    static int IdOf(const FUI* view);

    FUI& ShowView(std::unique_ptr<FUI> created, LayerEnum layer);
    FUI& PopupView(std::unique_ptr<FUI> created, LayerEnum layer);
    FUI& CreateUI(std::unique_ptr<FUI> created);
    Node& CreateComponent(const FUI& view, Handle<Node> parent);
    FUI* FindView(bool (*matches)(const FUI&)) const;
    void ConnectServices();

    std::map<int, Handle<FUI>> viewMap;
    int _instanceId = 0;
    std::map<LayerEnum, Handle<Node>> layerMap;
    std::set<std::string> packMap;
    Handle<Node> root_;
};

} // namespace Deepward
