#!/usr/bin/env python3
"""Reads the game's board the way a screen reader does.

Starts the real program under a private X server (Xvfb) and a private D-Bus
session, signs a new player in and opens a level-1 board through the
accessibility tree (text entry and button presses as a screen reader offers
them), then lists the board's cards over AT-SPI and checks what they say: six
cards, three pictures read by their descriptions (never by their subject's
name) and the three names that match them; the name box and the window's
frame have their names.

Usage: read_board.py BUILD_DIR
Exits 0 when the cards are read, 1 when they are not, and 77 (skipped) only
when this machine lacks something the test needs (Xvfb, D-Bus, AT-SPI,
pyatspi; scripts/setup.sh installs them all). An X server or an accessibility
bus that is installed but does not start is a failure.

The accessibility bus is started and asked for its address before the game
starts: a program whose toolkit finds no bus at start never joins it later,
and a bus started on demand by the program's own first call could come too
late on a busy machine (the test then read no program at all).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y_session as session  # noqa: E402
from a11y_session import wait_for  # noqa: E402

DEADLINE_SECONDS = 120


def known_words(content):
    """The catalogue's subject names and the pictures' descriptions, by subject."""
    names = {}
    with open(os.path.join(content, "solar4z_numb.txt"), encoding="latin-1") as f:
        for line in f.read().splitlines():
            if line.endswith("$"):
                names[len(names) + 1] = line[:-1]
    descriptions = {}
    with open(os.path.join(content, "picture_descriptions.txt"), encoding="utf-8") as f:
        for line in f.read().splitlines():
            found = re.match(r'^\s*(\d+)\s*,\s*"(.*)"\s*$', line)
            if found:
                descriptions[found.group(2)] = int(found.group(1))
    return names, descriptions


def inside(build_dir):
    names, descriptions = known_words(os.path.join(build_dir, "content"))

    def play(game):
        # The title window hands over to sign-in by itself after its intro.
        field = wait_for("the name field", lambda: next(
            (n for n in game.nodes() if n.getRoleName() == "text"
             and n.getState().contains(game.pyatspi.STATE_EDITABLE)), None), 40)
        problems = []
        if field.name != "Your name":
            problems.append("the name box is called %r, not 'Your name'" % field.name)
        field.queryEditableText().insertText(0, "Ada Reader", len("Ada Reader"))
        ok = wait_for("the OK button", game.named(("push button",), "OK"))
        wait_for("OK to be enabled", lambda: game.enabled(ok) or None, 10)
        ok.queryAction().doAction(0)
        game_button = wait_for("the game button", game.named(("push button",), "Cosmolark Game"))
        game_button.queryAction().doAction(0)

        def cards():
            found = [n for n in game.nodes()
                     if n.getRoleName() in ("push button", "toggle button", "check box")
                     and n.description.startswith("card")]
            return found if len(found) >= 6 else None

        board = wait_for("the board's cards", cards, 30)
        read = [card.name for card in board]
        print("cards read: " + "; ".join(read))
        if len(board) != 6:
            problems.append("expected 6 cards, read %d" % len(board))
        # Level 1: a picture card read by its description, never by its
        # subject's name, and a name card read by the name.
        pictures = [descriptions[n] for n in read if n in descriptions]
        named = [s for s, name in names.items() for n in read if n.lower() == name.lower()]
        if sorted(pictures) != sorted(named) or len(pictures) != 3:
            problems.append("expected three pictures described and their three names, read %r"
                            % read)
        for text in read:
            if text in descriptions and names[descriptions[text]].lower() in text.lower():
                problems.append("a picture card names its subject: %r" % text)
        frames = [n for n in game.nodes() if n.getRoleName() == "frame"]
        if not any("Level 1" in (f.name or "") for f in frames):
            problems.append("no frame named by the board's caption: %r"
                            % [f.name for f in frames])
        # Pressing a card as a screen reader does picks it, and the reader hears so.
        first = board[0]
        first.queryAction().doAction(0)
        try:
            wait_for("the pressed card to read as chosen",
                     lambda: first.description == "card, chosen" or None, 10)
        except RuntimeError:
            problems.append("a pressed card reads %r, not as chosen" % first.description)
        if problems:
            print("FAILED: " + "; ".join(problems))
            return 1
        print("PASSED: the screen reader reads the board's six cards")
        return 0

    return session.run_game(build_dir, "cosmolark-a11y-", DEADLINE_SECONDS, play)


if __name__ == "__main__":
    session.main(__file__, __doc__, DEADLINE_SECONDS, inside)
