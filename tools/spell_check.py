#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Spell-check the Bulgarian of the built-in lesson.

Every Cyrillic word of content/lesson/ (texts, lists, task conditions, hints and the
Bulgarian of the solutions) goes through hunspell with Debian's Bulgarian dictionary
(packages hunspell and hunspell-bg). Words the dictionary does not know are printed
with the files that hold them, except the words that content/README.md lists under
"Accepted words": terms of the subject, names and abbreviations.

Exit status: 0 when nothing is left to report, 1 when some word is, 2 when hunspell or
its Bulgarian dictionary is missing.

    /usr/bin/python3 tools/spell_check.py [lesson folder]
"""

import re
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
README = ROOT / "content" / "README.md"
WORD = re.compile(r"[А-Яа-яЀ-ӿ]+(?:-[А-Яа-яЀ-ӿ]+)*")


def accepted_words():
    """The words of the list under the heading "Accepted words" of content/README.md."""
    words = set()
    inside = False
    for line in README.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            inside = line.strip("# ").lower() == "accepted words"
        elif inside and line.startswith("- "):
            # "- word, word – why": the words come before the dash
            names = line[2:].split(" – ")[0]
            words.update(w.strip().lower() for w in names.split(",") if w.strip())
    return words


def lesson_words(folder):
    """Each Cyrillic word of the lesson with the files it occurs in."""
    where = {}
    for path in sorted(folder.rglob("*")):
        if path.suffix not in (".txt", ".rows"):
            continue
        for word in WORD.findall(path.read_text(encoding="utf-8")):
            if len(word) > 1:
                where.setdefault(word, set()).add(str(path.relative_to(folder)))
    return where


def unknown_to_hunspell(words):
    result = subprocess.run(["hunspell", "-d", "bg_BG", "-l"], input="\n".join(words),
                            capture_output=True, text=True, check=True)
    return set(result.stdout.split())


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "content" / "lesson"
    if shutil.which("hunspell") is None:
        print("hunspell is not installed (Debian packages hunspell and hunspell-bg)")
        return 2
    probe = subprocess.run(["hunspell", "-D"], input="", capture_output=True, text=True)
    if "bg_BG" not in probe.stdout + probe.stderr:
        print("the Bulgarian dictionary of hunspell is missing (Debian package hunspell-bg)")
        return 2
    where = lesson_words(folder)
    accepted = accepted_words()
    left = sorted(w for w in unknown_to_hunspell(sorted(where)) if w.lower() not in accepted)
    for word in left:
        print(f"{word}: {', '.join(sorted(where[word]))}")
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main())
