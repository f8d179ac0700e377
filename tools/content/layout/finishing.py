"""Turns expanded elements into what the engine reads, and checks them."""

import re

from framework.references import suggestion
from layout.tree import Element
from layout.vocabulary import (
    ADDRESSES,
    COLOR_ATTRIBUTES,
    FORMS,
    NODES,
    SELF_SIZED,
    TEXT_ATTRIBUTES,
)

THEME_COLOR = re.compile(r"@(\w+)")
CONTENT_PATH = re.compile(r"(ui://|res/|main/|theme/|test/)\S+")
PAGES = re.compile(r"(\w+):(\d+(?:,\d+)*)")
CHILD_TAGS = {"controller": {"play"}, "transition": {"key", "sound"}}


def find_child(element, name):
    """As the engine does, looking through unnamed nodes."""
    nodes = [child for child in element.children if child.tag in NODES]
    named = (child for child in nodes if child.name == name)
    inner = (find_child(child, name) for child in nodes if not child.name)
    return next(named, None) or next(filter(None, inner), None)


def has_descendant(element, path):
    for start in element.walk():
        for name in path.split("/"):
            start = start and find_child(start, name)
        if start:
            return True
    return False


class Finisher:
    def __init__(self, build, colors):
        self.build = build
        self.colors = colors

    def finish_root(self, root):
        if root.tag != "scene":
            self._finish_node(root, {})
            return
        for section in root.children:
            if section.tag not in ("world", "ui"):
                self.build.error(section.place, "a <scene> holds only <world> and <ui>")
            for node in section.children:
                self._finish_node(node, {})

    def _finish_node(self, node, controllers):
        """`controllers` gives the page count of each controller above the node."""
        if node.tag not in NODES:
            self.build.error(node.place, f"no node <{node.tag}>{suggestion(node.tag, NODES)}")
            return
        self._add_defaults(node)
        scripts = node.attributes.pop("script", "").split()
        shown_on = node.attributes.pop("show", "").split()
        self._check_attributes(node, node.tag)
        for attribute in ("title", "icon"):
            if attribute in node.attributes and not has_descendant(node, attribute):
                self.build.error(node.place, f'this button has no child "{attribute}"')

        def take(tag):
            return [child for child in node.children if child.tag == tag]

        own = {part.name: int(part.get("pages", 2)) for part in take("controller")}
        controllers = {**controllers, **own}
        rules = [Element("on", {"page": page}, node.place) for page in shown_on] + take("on")
        for rule in rules:
            self._check_rule(rule, node, controllers)

        # The engine configures them in this order, and each may need those before it.
        parts = take("controller") + take("transition") + take("tile")
        for part in parts:
            self._check_part(part, node)
        parts += [Element("pages", {}, node.place, rules)] if rules else []
        parts += [Element("script", {"type": kind}, node.place) for kind in scripts]
        for script in take("script"):
            self._check_script(script)
            parts.append(script)
        nodes = [kid for kid in node.children if kid not in parts and kid.tag not in ("on", "slot")]
        node.children = parts + nodes
        for child in nodes:
            self._finish_node(child, controllers)

    def _add_defaults(self, node):
        attributes = node.attributes
        if node.tag == "list":
            attributes.setdefault("layout", "column")
        if node.tag in SELF_SIZED:
            return
        attributes.setdefault("w", "fill")
        attributes.setdefault("h", "auto" if node.tag == "text" else "fill")
        for start, end in (("x", "right"), ("y", "bottom")):
            if end not in attributes:
                attributes.setdefault(start, "0")

    def _check_attributes(self, element, tag, besides=()):
        forms = FORMS[tag]
        for name, value in element.attributes.items():
            if name in COLOR_ATTRIBUTES:
                value = THEME_COLOR.sub(lambda match: self.colors.get(match[1], match[0]), value)
                value = value.replace(" ", "")
            elif name in TEXT_ATTRIBUTES:
                value = value.replace("\\n", "\n")
            element.attributes[name] = value
            if name in besides:
                continue
            if name not in forms:
                self.build.error(element.place, f'<{tag}> has no "{name}"{suggestion(name, forms)}')
            elif not forms[name].fullmatch(value):
                self.build.error(element.place, f'bad value in {name}="{value}"')
            elif name in ADDRESSES and value:
                extension = ".ogg" if tag == "sound" else ADDRESSES[name]
                self.build.refer(value, element.place, extension)

    def _check_rule(self, rule, node, controllers):
        self._check_attributes(rule, node.tag, besides=["page"])
        match = PAGES.fullmatch(rule.get("page", ""))
        if not match or match[1] not in controllers:
            self.build.error(rule.place, f'"{rule.get("page")}" names no controller above')
        elif max(map(int, match[2].split(","))) >= controllers[match[1]]:
            self.build.error(rule.place, f'"{match[1]}" has only {controllers[match[1]]} pages')

    def _check_part(self, part, node):
        self._check_attributes(part, part.tag)
        transitions = {child.name for child in node.children if child.tag == "transition"}
        for child in part.children:
            if child.tag not in CHILD_TAGS.get(part.tag, ()):
                self.build.error(child.place, f"<{part.tag}> cannot hold <{child.tag}>")
                continue
            self._check_attributes(child, child.tag)
            target = child.get("target", part.get("target"))
            if child.tag == "key":
                child.require("property")
                child.require("values")
                if target and not has_descendant(node, target):
                    self.build.error(child.place, f'the target "{target}" does not exist')
            elif child.tag == "play" and child.get("transition") not in transitions:
                self.build.error(child.place, f'no transition "{child.get("transition")}"')

    def _check_script(self, script):
        script.require("type")
        for element in script.walk():
            for value in element.attributes.values():
                if CONTENT_PATH.fullmatch(value) and not self.build.sources("*", under=value):
                    self.build.refer(value, element.place)
