"""The name=value settings of a layer or of a <glyph> element."""

import math

from framework.source import ContentError


class Options:
    """Settings that are taken out as they are read, so that a misspelt one is left over."""

    def __init__(self, values, place):
        self._values = dict(values)
        self.place = place

    def text(self, name, default=None):
        return self._values.pop(name, default)

    def flag(self, name):
        return self.text(name, "false") != "false"

    def numbers(self, name, default):
        """As many numbers as `default` has, split at "," or "x"; a single one stands for all."""
        text = self.text(name)
        if text is None:
            return default
        try:
            values = [float(word) for word in text.replace("x", ",").split(",")]
        except ValueError:
            values = []
        if len(values) not in (1, len(default)) or not all(map(math.isfinite, values)):
            raise ContentError(self.place, f'{name} takes {len(default)} number(s), not "{text}"')
        return tuple(values * (len(default) // len(values)))

    def number(self, name, default):
        return self.numbers(name, (default,))[0]

    def rest(self):
        values, self._values = self._values, {}
        return values

    def finish(self):
        if self._values:
            raise ContentError(self.place, f'unknown option "{next(iter(self._values))}"')

    def placed(self, body, x, y, width, height):
        """Moves, turns, scales and fades `body` about the middle of its box, as the options say."""
        shift_x, shift_y = self.numbers("shift", (0, 0))
        scale_x, scale_y = self.numbers("scale", (1, 1))
        scale_x *= -1 if self.flag("flip") else 1
        scale_y *= -1 if self.flag("flipy") else 1
        middle_x, middle_y = x + width / 2, y + height / 2
        return (
            f'<g opacity="{self.number("opacity", 1):g}" transform="'
            f"translate({middle_x + width * shift_x / 100:g} {middle_y + height * shift_y / 100:g})"
            f' rotate({self.number("rotate", 0):g}) scale({scale_x:g} {scale_y:g})'
            f' translate({-middle_x:g} {-middle_y:g})">{body}</g>'
        )
