"""Files that no other kind takes are copied as they stand; JSON must at least parse."""

import json

from framework.outputs import ROOTS

ORDER = 100


def compile(build):
    for source in build.untaken():
        if source.is_private or source.name.partition("/")[0] not in ROOTS:
            continue
        if source.name.endswith(".json"):
            try:
                json.loads(source.text())
            except json.JSONDecodeError as error:
                build.error(source.at(error.lineno), error.msg)
        build.copy(source.name, source.path, source.at())
