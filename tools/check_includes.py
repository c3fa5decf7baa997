#!/usr/bin/env python3
"""Checks that includes under src/ run one way (docs/architecture.md). Run from the repository's root."""
import pathlib
import re
import sys

FOUNDATIONS = ("engine/", "protocol/", "core/", "config/", "net/", "assets/", "ui/framework/")

# The first prefix that matches a file says which of our folders it may include.
MAY_INCLUDE = {
    "engine/base/": ("engine/base/",),
    "engine/": ("engine/",),
    "protocol/": ("protocol/", "engine/base/"),
    "core/": FOUNDATIONS,
    "net/": FOUNDATIONS,
    "ui/framework/": FOUNDATIONS,
}
OUTSIDE_THE_CLIENT = ("sandbox/", "support/", "packer/", "recordgen/", "bench/", "tests/", "tools/")
LIBRARIES_IN_HEADERS = ("glm/", "fmt/", "nlohmann/json_fwd.hpp")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def fault_of_own(file, included):
    if included.startswith(OUTSIDE_THE_CLIENT):
        return "the client includes nothing outside src/"
    if ".." in included or "/" not in included:
        return "includes are written from src/"
    folder = next((folder for folder in MAY_INCLUDE if file.startswith(folder)), None)
    if folder and not included.startswith(MAY_INCLUDE[folder]):
        return f"{folder} may include only {' '.join(MAY_INCLUDE[folder])}"
    return None


def fault_of_library(file, included):
    is_standard = "." not in included
    # A header named *_internal.h is private to the files that wrap its library.
    is_public_header = file.endswith(".h") and not file.endswith("_internal.h")
    if is_public_header and not is_standard and not included.startswith(LIBRARIES_IN_HEADERS):
        return "third-party headers stay in the .cpp files (or *_internal.h) that wrap them"
    return None


def faults(path):
    file = path.relative_to("src").as_posix()
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if found := INCLUDE.match(line):
            quote, included = found.groups()
            check = fault_of_own if quote == '"' else fault_of_library
            if fault := check(file, included):
                yield f"{path}:{number}: {included}: {fault}"


def main():
    sources = sorted(path for path in pathlib.Path("src").rglob("*") if path.suffix in (".h", ".cpp"))
    found = [fault for path in sources for fault in faults(path)]
    sys.exit("\n".join(found) or None)


main()
