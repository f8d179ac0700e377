"""Works out from a compiled UI package which bindings it has and what their fields are."""

from dataclasses import dataclass

#: The class of each element that has one of its own. Any other node is a plain Node.
WIDGETS = {
    "button": "Button",
    "image": "Image",
    "input": "TextInput",
    "list": "List",
    "loader": "Loader",
    "progress": "ProgressBar",
    "scroll": "ScrollView",
    "shape": "Shape",
    "slider": "Slider",
    "text": "Label",
}
NOT_NODES = {"controller", "transition", "script", "pages"}


@dataclass(frozen=True)
class Binding:
    """The class for one component."""

    package: str
    component: str

    @property
    def name(self):
        return "FUI" + self.component

    @property
    def namespace(self):
        return "Deepward::" + ("World" if self.package == "World" else "FGUI::" + self.package)

    @property
    def header(self):
        return f"ui/bindings/{self.package}/{self.name}.h"


@dataclass(frozen=True)
class Field:
    """A member of a binding: it holds `child` as a widget class, or as a nested Binding."""

    name: str
    child: str
    kind: object

    @property
    def is_nested(self):
        return isinstance(self.kind, Binding)


@dataclass(frozen=True)
class Definition:
    binding: Binding
    root: str
    fields: tuple


def define(packages):
    """The definitions of all bindings, given the packages' root elements."""
    components = {
        Binding(package.get("name"), element.get("name")): element
        for package in packages
        for element in package
        if element.tag not in ("alias", "button") and element.get("bind") != "false"
    }
    return [
        Definition(binding, _widget(element), tuple(_fields(element, components)))
        for binding, element in components.items()
    ]


def _widget(element):
    return WIDGETS.get(element.tag, "Node")


def _fields(root, components):
    """Controllers, then children, then transitions."""
    yield from _named(root.findall("controller"), lambda _: "Controller")
    yield from _named(_children(root), lambda child: _child_kind(child, components))
    yield from _named(root.findall("transition"), lambda _: "Transition")


def _children(element):
    """The named nodes below an element, seen through those that only group."""
    for child in element:
        if child.tag in NOT_NODES:
            continue
        if not child.get("name"):
            yield from _children(child)
        elif not _is_anonymous_copy(child):
            yield child


def _is_anonymous_copy(child):
    """A <use> without a name goes by its component's, which unlike a field's starts in capitals."""
    return child.get("name") == child.get("component") and child.get("name")[0].isupper()


def _child_kind(child, components):
    nested = Binding(child.get("package"), child.get("component"))
    return nested if nested in components and child.tag != "progress" else _widget(child)


def _named(elements, kind_of):
    for element in elements:
        child = element.get("name")
        names = element.get("bind", child)
        # The window manager plays "showAni" by itself.
        if names != "false" and not names.startswith("_") and names != "showAni":
            for name in names.split():
                yield Field(name, child, kind_of(element))
