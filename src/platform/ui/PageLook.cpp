/*
 * Switches a node's visibility and attributes as controllers change page. Configure turns each
 * child element into a rule and subscribes to its controller; Refresh then compares every rule
 * with the current page and acts on those that flipped.
 */
#include "platform/ui/PageLook.h"

#include "platform/ui/Controller.h"

#include <algorithm>

bool PageLook::Rule::IsOnPage() const {
    const auto page = static_cast<float>(controller->SelectedIndex());
    return std::ranges::find(pages, page) != pages.end();
}

PageLook::Rule PageLook::ReadRule(const Element& element) const {
    const std::string page = element.Text("page");
    // "tabs:1" gives the controller name "tabs" and page 1. Without a colon, npos + 1 wraps to 0
    // and the whole text serves as both.
    const std::size_t colon = page.find(':');
    Rule rule{.pages = Attribute{"page", page.substr(colon + 1)}.AsFloats()};
    // The search starts at the node itself and climbs, so the nearest match wins.
    for (Handle<Node> node = GetNode(); node && !rule.controller; node = node->Parent()) {
        rule.controller = Controller::Find(*node, page.substr(0, colon));
    }
    std::ranges::copy_if(element.attributes, std::back_inserter(rule.attributes),
                         [](const Attribute& attribute) { return attribute.name != "page"; });
    // A node starts out shown, and with its own attributes.
    rule.applies = rule.attributes.empty();
    return rule;
}

void PageLook::Configure(const Element& element) {
    for (const auto& child : element.children) {
        rules_.push_back(ReadRule(*child));
        rules_.back().controller->onChanged.Add(this, &PageLook::Refresh);
    }
    Refresh();
}

void PageLook::Refresh() {
    Node& node = GetNode();
    bool changed = false;
    for (Rule& rule : rules_) {
        if (std::exchange(rule.applies, rule.IsOnPage()) == rule.IsOnPage()) {
            continue;
        }
        if (rule.attributes.empty()) {
            node.HideByPage(!rule.applies);
        }
        for (const Attribute& attribute : rule.attributes) {
            changed = true;
            if (const Attribute* own =
                    rule.applies ? nullptr : node.Source()->Find(attribute.name)) {
                node.SetAttribute(*own);
            }
        }
    }
    // Reapplied after the restoring above, which may have overwritten an attribute that another
    // rule still sets. Where two rules in force set the same one, the later rule wins.
    for (const Rule& rule : rules_) {
        for (const Attribute& attribute : rule.attributes) {
            if (changed && rule.applies) {
                node.SetAttribute(attribute);
            }
        }
    }
}
