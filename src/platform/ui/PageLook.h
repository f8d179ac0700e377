#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Element.h"

class Controller;

/// Makes its node follow the pages of controllers above it: the layout's `show` and `<on>`.
class PageLook : public Component {
public:
    void Configure(const Element& element) override;

private:
    struct Rule {
        Handle<Controller> controller;
        std::vector<float> pages;
        /// Without attributes, the rule says on which pages the node is shown.
        std::vector<Attribute> attributes;
        bool applies = false;

        bool IsOnPage() const;
    };

    Rule ReadRule(const Element& element) const;
    void Refresh();

    std::vector<Rule> rules_;
};
