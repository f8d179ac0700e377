/*
 * Opens and closes the trial's panels through a map of handles keyed by class name. The same name
 * picks the template, so a panel is created only while its entry is empty.
 */
#include "rogue/windows/PanelRegistry.h"

#include "services/BundleManager.h"

namespace UGUI_rogue {
namespace {

std::string SimpleName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, so the whole name stays;
    // "Deepward::EndPanel" becomes "EndPanel".
    return name.substr(name.rfind(':') + 1);
}

} // namespace

Handle<PanelBase>& UIManager::EntryOf(const std::type_info& type) {
    return panelDic[SimpleName(type)];
}

PanelBase& UIManager::ShowPanel(const std::type_info& type) {
    Handle<PanelBase>& panel = EntryOf(type);
    if (!panel) {
        Node& canvasTrans = Stage::Ui().Get("Canvas_rogue");
        panel =
            Deepward::BundleManager::InstantiatePrefab("Rouge/UI/" + SimpleName(type), canvasTrans)
                ->GetComponent<PanelBase>();
        panel->ShowMe();
    }
    return *panel;
}

void UIManager::HidePanel(const std::type_info& type, bool isFade) {
    const Handle<PanelBase> panel = EntryOf(type);
    if (!panel) {
        return;
    }
    Node& node = panel->GetNode();
    if (isFade) {
        panel->HideMe({&node, &Node::Destroy});
    } else {
        node.Destroy();
    }
}

} // namespace UGUI_rogue
