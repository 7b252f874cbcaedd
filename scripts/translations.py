#!/usr/bin/env python3
"""The translations of the game's own texts, kept as Qt Linguist files.

  translations.py update LUPDATE        brings every language folder's data/xx/cosmolark.ts up
                                        to date with the sources, making it for a new folder
                                        (new texts come in unfinished, gone ones go)
  translations.py check LUPDATE         fails, listing them, when a language's file lacks a
                                        text of the sources or holds an unfinished one

Every text the game shows passes through tx(context, source) or is marked with
text_noop(context, source); the desktop-style windows use Qt's own tr().
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
OPTIONS = ["-tr-function-alias", "translate+=tx,QT_TRANSLATE_NOOP+=text_noop",
           "-extensions", "cpp,h", "-locations", "relative", "-no-obsolete", "-silent"]


def ts_files():
    """The translation file of every language folder (data/xx/), whether it exists yet or not."""
    return sorted(folder / "cosmolark.ts" for folder in (ROOT / "data").iterdir()
                  if folder.is_dir())


def run_lupdate(lupdate, ts, language):
    subprocess.run([lupdate, *OPTIONS, "-source-language", "en", "-target-language", language,
                    str(ROOT / "src"), "-ts", str(ts)], check=True, cwd=ROOT)


def unfinished(ts):
    """Each message of the file that has no finished translation, as 'context: source'."""
    found = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            text = (translation.text or "") if translation is not None else ""
            if kind in ("unfinished", "vanished", "obsolete") or not text.strip():
                found.append(f"{name}: {message.findtext('source')!r}")
    return found


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("update", "check"):
        print(__doc__, file=sys.stderr)
        return 2
    lupdate = sys.argv[2]
    files = ts_files()
    if not files:
        return 0
    if sys.argv[1] == "update":
        for ts in files:
            run_lupdate(lupdate, ts, ts.parent.name)
        return 0
    faults = 0
    for ts in files:
        with tempfile.TemporaryDirectory() as work:
            copy = pathlib.Path(work) / ts.name
            if ts.exists():
                shutil.copy(ts, copy)
            # The sources' texts as they are today: a text added since the file was
            # translated comes in unfinished, so it is caught as well.
            run_lupdate(lupdate, copy, ts.parent.name)
            missing = unfinished(copy)
        for entry in missing:
            print(f"{ts.relative_to(ROOT)}: not translated: {entry}")
        faults += len(missing)
    if faults:
        print(f"{faults} texts lack a translation; run scripts/translations.py update, "
              "then translate them (Qt Linguist or a text editor)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
