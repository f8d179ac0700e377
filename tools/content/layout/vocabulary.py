"""The elements and attributes that the engine reads, and the form of their values."""

import re

NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?"
COLOR = r"#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})|none|white|black"
LENGTH = rf"{NUMBER}(?:%(?:{NUMBER})?)?"
PAIR = rf"{NUMBER}(?:, ?{NUMBER})?"
ALIGN = "start|center|end|left|right|top|middle|bottom"
KEYS = "Up|Down|Left|Right|W|A|S|D|Space|Return|Escape|B|F|G|M|X|F1|F5|F9|Tab|Backspace|Delete|Home|End|"
EASES = "linear|inQuad|outQuad|inOutQuad|outCubic|inOutSine|inBack|outBack|outBounce"
PROPERTIES = "dx|dy|x|y|w|h|alpha|scale|scaleX|scaleY|rotation|visible|frame|value|tint"
ANY = "(?s).*"
FLAG = "true|false"
WHOLE = r"-?\d+"


def each(form, names):
    return dict.fromkeys(names.split(), form)


NODE = {
    **each(ANY, "name tag component package bind"),
    **each(FLAG, "active visible touchable grayed clip blocks float"),
    **each(NUMBER, "alpha rotation borderWidth radius shadow"),
    **each(COLOR, "tint border"),
    **each(rf"{LENGTH}|center(?:{NUMBER})?", "x y"),
    **each(LENGTH, "right bottom"),
    **each(rf"{LENGTH}|fill|auto", "w h"),
    **each(NUMBER, "maxw maxh"),
    **each(PAIR, "scale pivot anchor gap"),
    **each(ALIGN, "items justify"),
    "order": WHOLE,
    "fill": rf"(?:{COLOR})(?:,(?:{COLOR}))?",
    "layout": "none|column|row|grid",
    "pad": rf"{PAIR}|{NUMBER}(?:, ?{NUMBER}){{3}}",
}
IMAGE = {**NODE, **each(ANY, "src sheet"), "frame": WHOLE, "fps": NUMBER, "flip": FLAG, "keep": FLAG}
IMAGE["fit"] = "contain|stretch"
LETTERS = {"text": ANY, "size": NUMBER, "color": COLOR}
PROGRESS = {**NODE, **each(NUMBER, "value min max"), "direction": "right|left|up|down"}

NODES = {
    **dict.fromkeys(["node", "component", "shape", "object"], NODE),
    "text": {
        **NODE,
        **LETTERS,
        **each(FLAG, "bold wrap markup"),
        **each(ALIGN, "align valign"),
        "outline": COLOR,
        "leading": NUMBER,
    },
    "image": IMAGE,
    "sprite": IMAGE,
    "loader": {**IMAGE, "url": ANY},
    "button": {
        **NODE,
        **each(ANY, "title icon sound onClick argument"),
        "key": KEYS,
        "interactable": FLAG,
    },
    "progress": PROGRESS,
    "slider": {**PROGRESS, "whole": FLAG},
    "input": {**NODE, **LETTERS, "prompt": ANY, "maxLength": WHOLE},
    "scroll": {**NODE, "scrolls": FLAG},
    "list": {**NODE, "scrolls": FLAG, "item": ANY},
    "view": {**NODE, "camera": ANY},
    "tilemap": {**NODE, "tileScale": NUMBER},
    "canvas": {**NODE, "pixelsPerUnit": NUMBER},
    "camera": {**NODE, "lens": NUMBER, "background": COLOR, "main": FLAG},
}
PARTS = {
    "controller": {**each(ANY, "name bind"), **each(WHOLE, "pages page")},
    "play": {"page": WHOLE, "transition": ANY},
    "transition": {**each(ANY, "name target bind"), "autoplay": "once|loop"},
    "key": {
        **each(NUMBER, "at duration"),
        "target": ANY,
        "property": PROPERTIES,
        "values": rf"(?:{NUMBER}|{COLOR})(?:, ?(?:{NUMBER}|{COLOR}))*",
        "ease": EASES,
    },
    "sound": {"at": NUMBER, "src": ANY},
    "tile": {**each(WHOLE, "x y"), **each(ANY, "src name")},
}
FORMS = {
    tag: {name: re.compile(form) for name, form in attributes.items()}
    for tag, attributes in {**NODES, **PARTS}.items()
}

#: These have a size of their own; all others fill their parent unless told otherwise.
SELF_SIZED = {"object", "sprite", "tilemap", "canvas", "camera"}
#: These get the style of their own name when they name none.
SELF_STYLED = {"button", "progress", "slider", "input"}
COLOR_ATTRIBUTES = {"fill", "border", "color", "outline", "tint", "background", "values"}
TEXT_ATTRIBUTES = {"text", "title", "prompt"}
#: Attributes that are addresses, with the extension of what they must name.
ADDRESSES = {"src": ".png", "sheet": ".sheet", "icon": "", "url": "", "sound": ".ogg", "item": ""}
