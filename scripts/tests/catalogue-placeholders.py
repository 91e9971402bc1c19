#!/usr/bin/env python3
"""Lists the entries of a catalogue whose translation does not keep the placeholders of its text.

msgfmt --check looks at printf formats only; the program also fills Qt's numbered placeholders
(%1, %2) and named ones (%deviceName%), which a translation must keep, each as often.
Usage: catalogue-placeholders.py CATALOGUE.po...   (exit 1 when an entry of any lacks or adds one)
"""
import ast
import re
import sys

PLACEHOLDER = re.compile(r"%[1-9]|%[A-Za-z]+%")


def entries(path):
    """(msgid, msgstr) of each entry, with the quoted pieces of continued lines joined."""
    current, field = {}, None
    with open(path, encoding="utf-8") as catalogue:
        for line in catalogue:
            line = line.strip()
            keyword = re.match(r'^(msgid|msgstr) (".*")$', line)
            if keyword:
                if keyword.group(1) == "msgid" and "msgstr" in current:
                    yield current["msgid"], current["msgstr"]
                    current = {}
                field = keyword.group(1)
                current[field] = ast.literal_eval(keyword.group(2))
            elif line.startswith('"') and field:
                current[field] += ast.literal_eval(line)
            elif not line or line.startswith("#"):
                field = None
    if "msgstr" in current:
        yield current["msgid"], current["msgstr"]


def faults_of(path):
    faults = [text for text, translation in entries(path)
              if text and sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(translation))]
    for text in faults:
        print(f"{path}: the translation of {text!r} does not keep its placeholders")
    return len(faults)


def main(paths):
    # All catalogues in one run: a start of the interpreter costs seconds on a busy machine.
    return 1 if sum(faults_of(path) for path in paths) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
