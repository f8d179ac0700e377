"""Expands styles, <use> and <repeat> into plain elements."""

import functools
import re

from framework.references import suggestion
from framework.source import ContentError
from layout.tree import Element
from layout.vocabulary import NODES, SELF_STYLED

PARAMETER = re.compile(r"\$(?:\{(\w+)\}|(\w+))")
MOST_NESTING = 60
#: Setting the first of a pair drops the second where it was inherited.
RIVALS = {"x": "right", "y": "bottom"}


def filled(values):
    """A function that fills the `$name`s that `values` knows into a text."""
    return lambda text: (
        PARAMETER.sub(lambda match: values.get(match[1] or match[2], match[0]), text)
        if "$" in text
        else text
    )


@functools.cache
def parameters_of(style):
    """Every `$name` in a style, with the default that its `params` gives, or an empty one."""
    texts = (text for element in style.walk() for text in element.attributes.values())
    names = {match[1] or match[2] for text in texts for match in PARAMETER.finditer(text)}
    defaults = dict(pair.partition("=")[::2] for pair in style.get("params", "").split())
    return {**dict.fromkeys(sorted(names - {"i", "each"}), ""), **defaults}


def spelled_out(attributes):
    """The attributes with `box` and `inset` replaced by what they stand for."""
    result = {}
    if "box" in attributes:
        result.update(w=attributes["box"], h=attributes["box"])
    if "inset" in attributes:
        result.update(dict.fromkeys(["x", "y", "right", "bottom"], attributes["inset"]))
        result.update(w="fill", h="fill")
    result.update((key, value) for key, value in attributes.items() if key not in ("box", "inset"))
    return result


def override(attributes, own):
    """Lays an element's own attributes over inherited ones."""
    own = spelled_out(own)
    for (start, end), extent in zip(RIVALS.items(), "wh"):
        if own.get(extent, attributes.get(extent, "fill")) != "fill":
            for given, dropped in ((start, end), (end, start)):
                if given in own and dropped not in own:
                    attributes.pop(dropped, None)
    attributes.update(own)


def find_named(element, name, tag):
    """The nearest (parent, child) below an element with that name and a like kind."""
    level = [element]
    while level:
        pairs = [(parent, child) for parent in level for child in parent.children]
        for parent, child in pairs:
            alike = child.tag == tag or (tag == "use" and child.tag in NODES)
            if child.name == name and (alike or {tag, child.tag} <= {"node", "component"}):
                return parent, child
        level = [child for _, child in pairs]
    return None


class Scope:
    """The styles and components that one file or package can name."""

    def __init__(self, library, package="", styles=()):
        self.library = library
        self.package = package
        self.styles = {**library.styles, **{style.require("name"): style for style in styles}}

    def expand(self, element, depth=0):
        """One element with everything in it expanded."""
        if depth > MOST_NESTING:
            raise ContentError(element.place, "this contains itself")
        own = dict(element.attributes)
        if element.tag == "use":
            result = self._used(element, own, depth)
        else:
            result = Element(element.tag, {}, element.place)
            if element.tag in SELF_STYLED:
                own.setdefault("style", element.tag)
        self._dress(result, own, element, depth)
        return result

    def _dress(self, result, own, element, depth):
        """Gives `result` the element's styles, then its attributes and children."""
        parameters = set()
        names = own.pop("style", "").split() if element.tag != "script" else []
        if element.tag in SELF_STYLED and names and not result.children:
            # Styles that only adjust a widget, such as "compact", build on its usual one.
            if all(self._style(name, element).get("adjusts") for name in names):
                names.insert(0, element.tag)
        for name in names:
            parameters |= self._apply_style(result, name, own, element, depth)
        own = {key: value for key, value in own.items() if key not in parameters}
        if "item" in own and element.tag == "list" and own["item"]:
            own["item"] = self._address_of(own["item"])
        if element.tag == "script":
            result.attributes.update(own)
        else:
            override(result.attributes, own)
        self._add_children(result, element.children, depth)

    def _style(self, name, user):
        if name not in self.styles:
            raise ContentError(user.place, f'no style "{name}"{suggestion(name, self.styles)}')
        return self.styles[name]

    def _apply_style(self, result, name, own, user, depth):
        """Gives the names of the parameters that the style takes."""
        if depth > MOST_NESTING:
            raise ContentError(user.place, f'the style "{name}" is based on itself')
        style = self._style(name, user)
        values = {key: own.get(key, default) for key, default in parameters_of(style).items()}
        style = style.copy(filled(values))
        attributes = style.attributes
        for key in ("name", "params", "adjusts"):
            attributes.pop(key, None)
        parameters = set(values)
        for base in attributes.pop("style", "").split():
            parameters |= self._apply_style(result, base, {**attributes, **own}, style, depth + 1)
        override(result.attributes, {k: v for k, v in attributes.items() if k not in parameters})
        self._add_children(result, style.children, depth)
        return parameters

    def _add_children(self, result, children, depth):
        inherited = Element("", {}, None, result.children) if result.children else None
        added = []
        for child in self._unrolled(children):
            match = inherited and child.name and find_named(inherited, child.name, child.tag)
            if match:
                self._change(result if match[0] is inherited else match[0], match[1], child, depth)
            elif child.get("remove") == "true":
                raise ContentError(child.place, f'there is no <{child.tag}> "{child.name}" to remove')
            else:
                added.append(self.expand(child, depth + 1))
        slot = next(
            ((at, kid) for at in result.walk() for kid in at.children if kid.tag == "slot"), None
        )
        nodes = [child for child in added if slot and child.tag in (*NODES, "slot")]
        if nodes:
            index = slot[0].children.index(slot[1])
            has_own_slot = any(e.tag == "slot" for node in nodes for e in node.walk())
            slot[0].children[index : index + has_own_slot] = nodes
        result.children += [child for child in added if child not in nodes]

    def _change(self, parent, target, change, depth):
        if change.get("remove") == "true":
            parent.children.remove(target)
        elif change.tag == "use":
            parent.children[parent.children.index(target)] = self.expand(change, depth + 1)
        else:
            self._dress(target, dict(change.attributes), change, depth + 1)

    def _unrolled(self, children):
        """The children with each <repeat> written out, less those with an empty `if`."""
        for child in children:
            if child.tag == "repeat":
                words = child.get("each", "").split(",") if child.get("each") else None
                first = int(child.get("from", 0))
                for index, word in enumerate(words or [""] * int(child.require("count"))):
                    values = {"i": str(first + index), **({"each": word.strip()} if words else {})}
                    yield from self._unrolled(kid.copy(filled(values)) for kid in child.children)
            elif "if" in child.attributes:
                child = child.copy()
                if child.attributes.pop("if"):
                    yield child
            elif child.tag != "style":
                yield child

    def _address_of(self, component):
        if component.startswith(("ui://", "res/", "main/", "theme/", "test/")):
            return component
        return f"ui://{component}" if "/" in component else f"ui://{self.package}/{component}"

    def _used(self, element, own, depth):
        if "component" in own:
            address = self._address_of(own.pop("component"))
        else:
            address = element.require("template")
            del own["template"]
        result = self.library.expanded(address, element, depth + 1).copy()
        if "name" not in own and "component" in result.attributes:
            result.attributes["name"] = result.get("component")
        return result
