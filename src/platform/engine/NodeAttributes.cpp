// What the attributes of a template set on every node; docs/engine.md lists them.

#include "platform/engine/Node.h"

#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/engine/Element.h"

// Writes the fields directly instead of through the setters, and leaves it to SetAttribute to mark
// the layout dirty.
bool Node::SetPlaceAttribute(const Attribute& attribute) {
    const std::string& name = attribute.name;
    if (name == "scale") {
        scale_ = attribute.AsVec2();
    } else if (name == "rotation") {
        rotation_ = attribute.AsFloat();
    } else if (name == "pivot") {
        pivot_ = attribute.AsVec2();
    } else if (name == "anchor") {
        anchor_ = attribute.AsVec2();
    } else if (name == "float") {
        floats_ = attribute.AsBool();
    } else {
        // The first rule that knows the name takes the attribute and the others are not asked.
        // Both axes share one parser and differ only in the names passed in.
        return horizontal_.SetAttribute(attribute, "x", "right", "w", "maxw") ||
               vertical_.SetAttribute(attribute, "y", "bottom", "h", "maxh") ||
               flow_.SetAttribute(attribute);
    }
    return true;
}

bool Node::SetBoxAttribute(const Attribute& attribute) {
    const std::string& name = attribute.name;
    if (name == "fill") {
        // A single colour is both front and back of the list, which makes a plain fill; "a,b" puts
        // a at the top and b at the bottom. Colours in between are ignored.
        const std::vector<std::string> colors = Strings::Split(attribute.value, ',');
        // Each part is wrapped as an attribute of its own to reuse the colour parser.
        box_.top = Attribute{name, colors.front()}.AsColor();
        box_.bottom = Attribute{name, colors.back()}.AsColor();
    } else if (name == "border") {
        box_.border = attribute.AsColor();
    } else if (name == "borderWidth") {
        box_.borderWidth = attribute.AsFloat();
    } else if (name == "radius") {
        box_.radius = attribute.AsFloat();
    } else if (name == "shadow") {
        box_.shadow = attribute.AsFloat();
    } else {
        return false;
    }
    return true;
}

void Node::SetAttribute(const Attribute& attribute) {
    const std::string& name = attribute.name;
    // These two write fields without telling the layout, so it is marked here once for both. If
    // neither knows the name, nothing has been changed and the search goes on below.
    if (SetPlaceAttribute(attribute) || SetBoxAttribute(attribute)) {
        MarkLayoutDirty();
    } else if (name == "tag") {
        SetTag(attribute.value);
    } else if (name == "visible") {
        SetVisible(attribute.AsBool());
    } else if (name == "touchable") {
        SetTouchable(attribute.AsBool());
    } else if (name == "grayed") {
        SetGrayed(attribute.AsBool());
    } else if (name == "alpha") {
        SetAlpha(attribute.AsFloat());
    } else if (name == "tint") {
        SetTint(attribute.AsColor());
    } else if (name == "clip") {
        SetClipsChildren(attribute.AsBool());
    } else if (name == "order") {
        SetSortingOrder(attribute.AsInt());
    } else if (name == "blocks") {
        // Overrides what BlocksPointer takes from the fill: true stops the pointer on an unfilled
        // box, false lets it through a filled one unless click or down has listeners.
        blocks_ = attribute.AsBool();
    } else if (name == "active") {
        SetActive(attribute.AsBool());
    } else {
        // The end of the chain: a node type with attributes of its own has to handle them in its
        // override before passing the rest here.
        Fail("{} has no attribute \"{}\"", Path(), name);
    }
}

void Node::ReadElement(const Element& element) {
    // A plain node accepts no such element; a type that does must override this.
    Fail("{} cannot hold a <{}>", Path(), element.tag);
}
