"""Runs the content build on small repositories of its own."""

import errno
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from unittest import mock
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools/content"))

from framework import files
from framework.build import Build
from framework.stamp import Stamp
from kinds import code_references, layouts, pictures, sounds, verbatim

SCORE = "X:1\nM:3/4\nL:1/4\nQ:1/4=180\nK:C\n"
TILE = '<svg viewBox="0 0 48 32">\n<rect width="48" height="32" fill="${ground}"/>\n</svg>'
FADE = '<key target="nobody" property="alpha" values="0,1" duration="1"/>'

# The files, where the error must point, and what it must say.
FAULTS = [
    ({"a.pictures": "# note\n\nx heartz red"}, "a.pictures:3", "did you mean hearts"),
    ({"a.pictures": "x hearts rad"}, "a.pictures:1", 'no palette "rad"'),
    ({"a.pictures": "x hearts red rotat=3"}, "a.pictures:1", 'unknown option "rotat"'),
    ({"a.pictures": "x hearts red scale=big"}, "a.pictures:1", "scale takes"),
    ({"a.pictures": "x hearts red +"}, "a.pictures:1", "layer is empty"),
    ({"a.pictures": "x hearts red\nx key gold"}, "a.pictures:2", "already made"),
    ({"a.pictures": "x @x"}, "a.pictures:1", "built on itself"),
    ({"a.pictures": "x @y"}, "a.pictures:1", '"y" does not exist'),
    ({"a.pictures": "../../x hearts red"}, "a.pictures:1", "not a path inside"),
    ({"a.pictures": b"x hearts red\n\xff"}, "a.pictures:2", "not UTF-8"),
    ({"a.sheet": "x _t.svg", "_t.svg": TILE}, "a.sheet:1", "_t.svg:2 is given no value"),
    ({"a.svg": '<svg viewBox="0 0 9 9">\n<g>\n</svg>'}, "a.svg:3", "mismatched tag"),
    ({"a.svg": '<svg viewBox="0 0 9 9">\n<glyph name="?"/></svg>'}, "a.svg:2", "no glyph"),
    ({"a.json": "{\n\n]"}, "a.json:3", "Expecting"),
    ({"a.abc": SCORE + "CDE|\nCDEF|CDE|\n"}, "a.abc:7", "Bar"),
    ({"a.sounds": "\nx synth 0.1 sine 440 wobble"}, "a.sounds:2", "sox failed"),
    ({"a.sounds": "x @y"}, "a.sounds:1", 'no sound "y"'),
    ({"a.xml": "<node>\n<text>\n</node>"}, "a.xml:3", "mismatched tag"),
    ({"a.xml": "<node>\n<txet/></node>"}, "a.xml:2", "txet"),
    ({"a.xml": '<node>\n<text colour="#fff"/></node>'}, "a.xml:2", "did you mean color"),
    ({"a.xml": '<node>\n<text style="loud"/></node>'}, "a.xml:2", 'no style "loud"'),
    ({"a.xml": '<node>\n<text color="@mauve"/></node>'}, "a.xml:2", "mauve"),
    ({"a.xml": '<node>\n<image src="res/gone"/></node>'}, "a.xml:2", "res/gone"),
    ({"a.xml": '<node>\n<text show="modeCtrl:1"/></node>'}, "a.xml:2", "modeCtrl"),
    ({"a.xml": '<node>\n<use template="res/b"/></node>'}, "a.xml:2", "does not exist"),
    ({"a.xml": '<node>\n<use template="res/a"/></node>'}, "a.xml:2", "contains itself"),
    (
        {"a.xml": f'<node><transition name="t">\n{FADE}</transition></node>'},
        "a.xml:2",
        "nobody",
    ),
]


def png_rows(data):
    """The filter byte and the unfiltered pixels of each row of an 8-bit, non-interlaced PNG."""
    chunks, at = {}, 8
    while at < len(data):
        (length,) = struct.unpack(">I", data[at : at + 4])
        kind = data[at + 4 : at + 8]
        chunks[kind] = chunks.get(kind, b"") + data[at + 8 : at + 8 + length]
        at += 12 + length
    width, height, _, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    step = {2: 3, 6: 4}[colour]
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * step + 1
    rows, above = [], bytes(width * step)
    for y in range(height):
        kind, line = raw[y * stride], bytearray(raw[y * stride + 1 : (y + 1) * stride])
        for x, value in enumerate(line):
            left = line[x - step] if x >= step else 0
            corner = above[x - step] if x >= step else 0
            guess = left + above[x] - corner
            nearest = min((abs(guess - left), 0, left), (abs(guess - above[x]), 1, above[x]),
                          (abs(guess - corner), 2, corner))[2]
            line[x] = (value + [0, left, above[x], (left + above[x]) // 2, nearest][kind]) & 0xFF
        rows.append((kind, bytes(line)))
        above = line
    return colour, rows


class PipelineTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.built = self.root / "build/package/Assets/Res"
        os.environ["XDG_CACHE_HOME"] = str(self.root / "cache")

    def build(self, files, output=None):
        """Builds with exactly these files in content/res, and gives the errors."""
        folder = self.root / "content/res"
        folder.mkdir(parents=True, exist_ok=True)
        for old in folder.iterdir():
            old.unlink()
        for name, data in files.items():
            (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())
        kinds = [pictures, sounds, layouts, code_references, verbatim]
        output = output or self.root / "build"
        return Build(self.root, output, os.environ["DEEPWARD_REPACK"]).run(kinds)

    def manifest(self):
        return json.loads((self.root / "build/package/manifest.json").read_text())

    def test_a_fault_names_its_file_and_line(self):
        for files, place, message in FAULTS:
            with self.subTest(files):
                errors = self.build(files)
                self.assertEqual(len(errors), 1, errors)
                self.assertIn(f"content/res/{place}: error: ", errors[0])
                self.assertIn(message, errors[0])

    @unittest.skipUnless(os.geteuid() == 0 and shutil.which("bindfs"), "needs root and bindfs")
    def test_it_builds_into_a_folder_whose_modes_cannot_be_changed(self):
        disk, seen = self.root / "disk", self.root / "seen"
        disk.mkdir()
        seen.mkdir()
        mounted = subprocess.run(
            ["bindfs", "--chmod-deny", "--perms=u=rwX:go=rX", disk, seen], capture_output=True
        )
        if mounted.returncode != 0:
            self.skipTest(f"bindfs cannot mount here: {mounted.stderr.decode().strip()}")
        self.addCleanup(subprocess.run, ["umount", "--lazy", seen], check=True)
        self.assertEqual(self.build({"x.pictures": "x hearts red"}, seen / "build"), [])
        self.assertTrue((seen / "build/package/Assets/Res/x.png").is_file())

    @unittest.skipUnless(
        os.geteuid() == 0 and shutil.which("fusefat") and shutil.which("mkfs.vfat"),
        "needs root, fusefat and dosfstools",
    )
    def test_it_builds_onto_a_fat_disk(self):
        image, seen = self.root / "fat.img", self.root / "fat"
        seen.mkdir()
        subprocess.run(["truncate", "-s", "64M", image], check=True)
        subprocess.run(["mkfs.vfat", "-F", "32", image], check=True, capture_output=True)
        mounted = subprocess.run(
            ["fusefat", "-o", "rw+,umask=022", image, seen], capture_output=True
        )
        if mounted.returncode != 0:
            self.skipTest(f"fusefat cannot mount here: {mounted.stderr.decode().strip()}")
        self.addCleanup(subprocess.run, ["umount", "--lazy", seen], check=True)
        # It answers a change of modes with ENOSYS.
        self.assertEqual(self.build({"x.pictures": "x hearts red"}, seen / "build"), [])
        folder = seen / "build/package/Assets/Res"
        self.assertTrue((folder / "x.png").is_file())
        self.assertEqual([path.name for path in folder.iterdir() if path.name.startswith(".")], [])

    def test_a_sheet_keeps_its_order_and_each_frame_its_size(self):
        sheet = "z hearts red size=32x40\n_base key gold\na @z flip\nm _t.svg ground=#204020"
        self.assertEqual(self.build({"S.sheet": sheet, "_t.svg": TILE}), [])
        self.assertEqual((self.built / "S.sheet").read_text(), "z\na\nm\n")
        sizes = {
            png.stem: struct.unpack(">II", png.read_bytes()[16:24])
            for png in self.built.rglob("*.png")
        }
        self.assertEqual(sizes, {"z": (32, 40), "a": (32, 40), "m": (48, 32)})

    def test_pictures_are_stored_unfiltered_with_the_rasterisers_pixels(self):
        shaded = TILE.replace('fill="${ground}"/>', 'fill="url(#g)"/>').replace(
            "<rect", '<linearGradient id="g"><stop stop-color="#f00"/>'
            '<stop offset="1" stop-color="#00f" stop-opacity="0.3"/></linearGradient>\n<rect', 1
        )
        files = {"flat.svg": TILE.replace("${ground}", "#204020"), "shaded.svg": shaded}
        self.assertEqual(self.build(files), [])
        for name, document in files.items():
            with self.subTest(name):
                drawn = subprocess.check_output(["rsvg-convert"], input=document.encode())
                colour, rows = png_rows((self.built / name).with_suffix(".png").read_bytes())
                drawn_colour, drawn_rows = png_rows(drawn)
                self.assertEqual(colour, drawn_colour)
                self.assertEqual({kind for kind, _ in rows}, {0})
                self.assertEqual([line for _, line in rows], [line for _, line in drawn_rows])

    def test_a_rebuild_follows_edits_and_removals(self):
        self.build({"a.pictures": "kept hearts red\ngone key gold"})
        first = self.manifest()
        self.build({"a.pictures": "gone key gold\nkept hearts red"})
        self.assertEqual(self.manifest(), first)

        self.build({"a.pictures": "kept hearts blue"})
        data = (self.built / "kept.png").read_bytes()
        entry = {"size": len(data), "sha256": hashlib.sha256(data).hexdigest()}
        self.assertEqual(self.manifest()["files"], {"Assets/Res/kept.png": entry})
        self.assertNotEqual(entry, first["files"]["Assets/Res/kept.png"])
        self.assertNotEqual(self.manifest()["version"], first["version"])
        self.assertFalse((self.built / "gone.png").exists())

    def test_addresses_in_code_must_exist(self):
        lines = [
            'Show("res/S#up0"); Show("res/S/up0.png"); Show("res/S#up" + n); Open("res/S");',
            '// Such as "res/example".',
            'Show("res/S#down0");',
            'Show("ui://Icon/" + name);',
        ]
        (self.root / "src").mkdir()
        (self.root / "src/a.cpp").write_text("\n".join(lines))
        places = [error.split(": ")[0] for error in self.build({"S.sheet": "up0 key gold"})]
        self.assertEqual(places, ["src/a.cpp:3", "src/a.cpp:4"])

    def test_a_tune_lasts_exactly_its_bars(self):
        self.assertEqual(self.build({"a.abc": SCORE + "|:CDE|Gz2:|\n"}), [])
        seconds = subprocess.check_output(["soxi", "-D", self.built / "a.ogg"])
        self.assertAlmostEqual(float(seconds), 4, places=3)

    def test_effects_of_any_length_are_equally_loud(self):
        # Quiet enough that no peak limits the blip.
        effects = [
            "blip synth 0.08 pinknoise  level=-10",
            "hum synth 1.5 pinknoise  level=-10",
            "soft synth 1.5 pinknoise  level=-16",
        ]
        self.assertEqual(self.build({"a.sounds": "\n".join(effects)}), [])
        # The loudest 0.4 s of each, a blip counting as that span with silence after it.
        spans = {"blip": ("pad", "0", "0.4", "trim", "0", "0.4"), "hum": ("trim", "0.5", "0.4")}
        spans["soft"] = spans["hum"]
        levels = {name: self.rms(self.built / f"{name}.ogg", *span) for name, span in spans.items()}
        self.assertAlmostEqual(levels["blip"], levels["hum"], delta=1)
        self.assertAlmostEqual(levels["soft"], levels["hum"] - 6, delta=1)

    @staticmethod
    def rms(path, *effects):
        report = subprocess.run(["sox", path, "-n", *effects, "stats"], capture_output=True)
        line = next(line for line in report.stderr.decode().splitlines() if "RMS lev" in line)
        return float(line.split()[3])

    def test_the_stamp_notices_a_changed_file(self):
        self.build({"a.txt": "one"})
        arguments = (self.root / "stamp", [self.root / "content"])
        Stamp(*arguments).save()
        self.assertTrue(Stamp(*arguments).is_current())
        self.build({"a.txt": "other"})
        self.assertFalse(Stamp(*arguments).is_current())


class AtomicWriteTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        self.path = self.folder / "made"

    def test_a_disk_that_keeps_no_modes_takes_the_file(self):
        for number in sorted(files.MODES_NOT_KEPT):
            with self.subTest(errno.errorcode[number]):
                refusal = OSError(number, os.strerror(number))
                with mock.patch.object(files.os, "chmod", side_effect=refusal):
                    files.write_atomically(self.path, b"bytes")
                self.assertEqual(self.path.read_bytes(), b"bytes")
                self.assertEqual([path.name for path in self.folder.iterdir()], ["made"])

    def test_a_failure_leaves_the_file_as_it_was_and_nothing_beside_it(self):
        self.path.write_bytes(b"before")
        failures = {
            "a change of modes that fails": ("chmod", OSError(errno.EIO, "I/O error")),
            "a write that fails": ("fdopen", OSError(errno.ENOSPC, "No space left")),
            "a rename that fails": ("replace", OSError(errno.EXDEV, "cross-device")),
            "an interruption": ("replace", KeyboardInterrupt()),
        }
        for name, (call, failure) in failures.items():
            with self.subTest(name):
                original = getattr(os, call)

                def failing(*arguments, **options):
                    if call == "fdopen":
                        # The file is made, and the write into it fails.
                        with original(*arguments, **options):
                            pass
                    raise failure

                with mock.patch.object(files.os, call, side_effect=failing):
                    with self.assertRaises(type(failure)):
                        files.write_atomically(self.path, b"after")
                self.assertEqual(self.path.read_bytes(), b"before")
                self.assertEqual([path.name for path in self.folder.iterdir()], ["made"])


if __name__ == "__main__":
    unittest.main()
