#pragma once

#include "platform/base/SingletonTemplate.h"
#include "rogue/windows/PanelBase.h"

#include <map>

namespace UGUI_rogue {

/// The trial's open panels, which lie on the scene's "Canvas_rogue", above the main game's
/// windows. A panel's template is named after its class. One that is destroyed counts as closed.
class UIManager : public SingletonTemplate<UIManager> {
public:
    /// Gives the open one, if there is one.
    template <class T>
    T& ShowPanel() {
        return static_cast<T&>(ShowPanel(typeid(T)));
    }
    template <class T>
    Handle<T> GetPanel() {
        return EntryOf(typeid(T)).template As<T>();
    }
    template <class T>
    void HidePanel(bool isFade = false) {
        HidePanel(typeid(T), isFade);
    }

private:
    Handle<PanelBase>& EntryOf(const std::type_info& type);
    PanelBase& ShowPanel(const std::type_info& type);
    void HidePanel(const std::type_info& type, bool isFade);

    std::map<std::string, Handle<PanelBase>> panelDic;
};

} // namespace UGUI_rogue

inline UGUI_rogue::UIManager& TrialPanels() {
    return UGUI_rogue::UIManager::Instance();
}
