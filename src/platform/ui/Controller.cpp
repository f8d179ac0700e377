/*
 * Keeps the selected page of a node and tells others when it changes. Configure reads the name,
 * the pages and the transitions to play; SetSelectedIndex then plays those of the new page and
 * raises onChanged. Find and Of look a controller up among a node's components.
 */
#include "platform/ui/Controller.h"

#include "platform/base/Error.h"
#include "platform/engine/Element.h"
#include "platform/ui/Transition.h"

Handle<Controller> Controller::Find(const Node& node, std::string_view name) {
    for (const Handle<Component>& component : node.Components()) {
        if (const auto controller = component.As<Controller>();
            controller && controller->name_ == name) {
            return controller;
        }
    }
    return nullptr;
}

Controller& Controller::Of(const Node& node, std::string_view name) {
    const Handle<Controller> controller = Find(node, name);
    if (!controller) {
        Fail("{} has no controller \"{}\"", node.Path(), name);
    }
    return *controller;
}

void Controller::Configure(const Element& element) {
    name_ = element.Text("name");
    pageCount_ = element.Int("pages", pageCount_);
    // Sets the first page directly, so no transition plays and onChanged is not raised.
    selected_ = element.Int("page");
    for (const auto& play : element.children) {
        // Several entries may name the same page, and all of them play.
        transitionsByPage_.emplace_back(play->Int("page"), play->Text("transition"));
    }
}

void Controller::SetSelectedIndex(int page) {
    if (page < 0 || page >= pageCount_) {
        Fail("{} of {} has no page {}", name_, GetNode().Path(), page);
    }
    // Selecting the current page again does nothing. The new page is stored first, so a listener
    // already reads it from SelectedIndex.
    if (std::exchange(selected_, page) == page) {
        return;
    }
    for (const auto& [playedOn, transition] : transitionsByPage_) {
        if (playedOn == page) {
            Transition::Of(GetNode(), transition).Play();
        }
    }
    onChanged();
}
