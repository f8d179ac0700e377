/*
 * Looks up the parts of a UI component by name and stores them in typed handles. Overload
 * resolution picks the rule: a Button, ProgressBar, Controller or Transition field takes its own
 * plain function, and other widgets take the template. Unbind destroys the two kinds of widget
 * that Bind insists on finding.
 */
#include "ui/BindingFields.h"

#include "platform/base/Error.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controller.h"
#include "platform/ui/List.h"
#include "platform/ui/Loader.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Transition.h"

namespace Deepward::BindingFields {
namespace {

Handle<Node> RequiredChild(const Node& root, const char* name) {
    const Handle<Node> child = root.Find(name);
    // Fails here with the path of the root, so that a layout that lacks the child is named in the
    // error.
    if (!child) {
        Fail("{} has no child \"{}\"", root.Path(), name);
    }
    return child;
}

void Destroy(const Handle<Node>& widget) {
    if (widget) {
        widget->Destroy();
    }
}

} // namespace

template <class Widget>
void Bind(Handle<Widget>& field, const Node& root, const char* name) {
    if (const Handle<Node> child = root.Find(name)) {
        field = child->To<Widget>();
    }
}

// The template's body is visible in this source only, so other sources link against these
// instantiations. A field of a further widget type needs its own line here, or the program does
// not link.
template void Bind(Handle<Image>&, const Node&, const char*);
template void Bind(Handle<Label>&, const Node&, const char*);
template void Bind(Handle<List>&, const Node&, const char*);
template void Bind(Handle<Loader>&, const Node&, const char*);
template void Bind(Handle<Node>&, const Node&, const char*);
template void Bind(Handle<ScrollView>&, const Node&, const char*);
template void Bind(Handle<Shape>&, const Node&, const char*);
template void Bind(Handle<Slider>&, const Node&, const char*);
template void Bind(Handle<TextInput>&, const Node&, const char*);

void Bind(Handle<Button>& field, const Node& root, const char* name) {
    field = RequiredChild(root, name).As<Button>();
}

void Bind(Handle<ProgressBar>& field, const Node& root, const char* name) {
    field = RequiredChild(root, name).As<ProgressBar>();
}

void Bind(Handle<Controller>& field, const Node& root, const char* name) {
    // Controllers and transitions are looked up through their own classes, not among the child
    // nodes.
    field = Controller::Find(root, name);
}

void Bind(Handle<Transition>& field, const Node& root, const char* name) {
    field = Transition::Find(root, name);
}

void Unbind(Handle<Button>& field) {
    Destroy(field);
}

void Unbind(Handle<ProgressBar>& field) {
    Destroy(field);
}

} // namespace Deepward::BindingFields
