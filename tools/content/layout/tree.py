"""XML elements that remember where they were written."""

from xml.parsers import expat
from xml.sax.saxutils import quoteattr

from framework.source import ContentError


class Element:
    def __init__(self, tag, attributes, place, children=()):
        self.tag = tag
        self.attributes = dict(attributes)
        self.place = place
        self.children = list(children)

    @property
    def name(self):
        return self.attributes.get("name", "")

    def get(self, attribute, default=None):
        return self.attributes.get(attribute, default)

    def require(self, attribute):
        if attribute not in self.attributes:
            raise ContentError(self.place, f'<{self.tag}> needs "{attribute}"')
        return self.attributes[attribute]

    def copy(self, change=None):
        """A deep copy, with every attribute's value passed through `change`."""
        values = self.attributes
        if change:
            values = {key: change(value) for key, value in values.items()}
        return Element(self.tag, values, self.place, [kid.copy(change) for kid in self.children])

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def to_xml(self):
        values = "".join(f" {key}={quoteattr(value)}" for key, value in self.attributes.items())
        if not self.children:
            return f"<{self.tag}{values}/>"
        return f"<{self.tag}{values}>{''.join(kid.to_xml() for kid in self.children)}</{self.tag}>"


def parse(text, place_of):
    """The root element of a document; `place_of(line)` gives a line's place. An element's own text
    becomes its `text` attribute, without the line breaks and indents of the file."""
    parser = expat.ParserCreate()
    top = Element("", {}, None)
    stack = [(top, [])]

    def start(tag, attributes):
        element = Element(tag, attributes, place_of(parser.CurrentLineNumber))
        stack[-1][0].children.append(element)
        stack.append((element, []))

    def end(_tag):
        element, pieces = stack.pop()
        if content := "".join(line.strip(" \t") for line in "".join(pieces).split("\n")):
            element.attributes["text"] = content

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.CharacterDataHandler = lambda data: stack[-1][1].append(data)
    try:
        parser.Parse(text, True)
    except expat.ExpatError as error:
        raise ContentError(place_of(error.lineno), expat.ErrorString(error.code)) from None
    return top.children[0]
