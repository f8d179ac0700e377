"""The game's one font, taken from the system's fonts-lxgw-wenkai package."""

from pathlib import Path

from framework.source import ContentError, Place

FONT_FILE = Path("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf")
FONT_ADDRESS = "res/Fonts/FZZZHJT.TTF"


def compile(build):
    place = Place("tools/content/kinds/font.py")
    if not FONT_FILE.is_file():
        raise ContentError(place, "fonts-lxgw-wenkai is not installed; ./play installs it")
    build.copy(FONT_ADDRESS, FONT_FILE, place)
