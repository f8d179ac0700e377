#pragma once

#include "platform/base/Handle.h"

class Button;
class Controller;
class Node;
class ProgressBar;
class Transition;

/// How the generated bindings fill and release each kind of field.
namespace Deepward::BindingFields {

/// A missing child leaves the field empty, and one of another kind throws.
template <class Widget>
void Bind(Handle<Widget>& field, const Node& root, const char* name);
/// A missing child throws, and one of another kind leaves the field empty.
void Bind(Handle<Button>& field, const Node& root, const char* name);
void Bind(Handle<ProgressBar>& field, const Node& root, const char* name);
/// A missing one leaves the field empty.
void Bind(Handle<Controller>& field, const Node& root, const char* name);
void Bind(Handle<Transition>& field, const Node& root, const char* name);

/// Destroys the widget. Other fields need no release: they read as none once the root is gone.
void Unbind(Handle<Button>& field);
void Unbind(Handle<ProgressBar>& field);

} // namespace Deepward::BindingFields
