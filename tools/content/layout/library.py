"""All the layouts of a build: what they are called, and what they compile to."""

from framework.references import suggestion
from framework.source import ContentError
from layout.expansion import Scope
from layout.finishing import Finisher
from layout.tree import Element


def styles_of(root):
    return [child for child in root.children if child.tag == "style"]


class Library:
    def __init__(self, build):
        self.build = build
        self.styles = {}
        self.colors = {}
        self._roots = {}
        self._packages = {}
        self._definitions = {}
        self._expanded = {}

    def add(self, name, root):
        """Takes the root element of the file with that content path (no extension)."""
        if root.tag == "theme":
            self._add_theme(root)
        elif root.tag == "package":
            self._packages.setdefault(name.rpartition("/")[0], []).extend(root.children)
        else:
            self._roots[name] = root

    def _add_theme(self, root):
        for child in root.children:
            known = self.colors if child.tag == "color" else self.styles
            if child.require("name") in known:
                raise ContentError(child.place, f'the theme already has "{child.name}"')
            known[child.name] = child.require("value") if child.tag == "color" else child

    def expanded(self, address, user, depth=0):
        """The component or template at an address, expanded. Do not change it."""
        if address not in self._definitions:
            advice = suggestion(address, self._definitions)
            raise ContentError(user.place, f'"{address}" does not exist{advice}')
        if address not in self._expanded:
            scope, element = self._definitions[address]
            result = scope.expand(element, depth)
            if scope.package:
                result.attributes.update(component=element.name, package=scope.package)
            self._expanded[address] = result
        return self._expanded[address]

    def compile(self):
        """Yields (content path, root element) for every output."""
        for name, root in self._roots.items():
            self._definitions[name] = (Scope(self, styles=styles_of(root)), root)
        for folder, children in self._packages.items():
            self._define_package(folder.rpartition("/")[2], children)

        for name, root in self._roots.items():
            with self.build.reporting():
                yield f"{name}.xml", self._finished(name, root)
        for folder, children in self._packages.items():
            package = folder.rpartition("/")[2]
            yield f"{folder}/{package}_fui.bytes", self._package(package, children)

    def _define_package(self, package, children):
        scope = Scope(self, package, self._package_styles(children))
        for child in children:
            if child.tag == "alias":
                self.build.declare(f"ui://{child.require('id')}")
                self.build.refer(child.require("to"), child.place)
            elif child.tag != "style":
                address = f"ui://{package}/{child.require('name')}"
                if address in self._definitions:
                    other = self._definitions[address][1].place
                    self.build.error(child.place, f'"{child.name}" is already defined at {other}')
                self._definitions[address] = (scope, child)
                self.build.declare(address)

    def _package_styles(self, children):
        """A package's files share their styles, so a name may be used only once."""
        styles = {}
        for style in (child for child in children if child.tag == "style"):
            first = styles.setdefault(style.require("name"), style)
            if first is not style:
                self.build.error(style.place, f'"{style.name}" is already defined at {first.place}')
        return styles.values()

    def _package(self, package, children):
        result = Element("package", {"name": package}, children[0].place if children else None)
        for child in children:
            with self.build.reporting():
                if child.tag == "alias":
                    result.children.append(child)
                elif child.tag != "style":
                    result.children.append(self._finished(f"ui://{package}/{child.name}", child))
        return result

    def _finished(self, address, user):
        root = self.expanded(address, user).copy()
        Finisher(self.build, self.colors).finish_root(root)
        return root
