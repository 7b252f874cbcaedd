#!/usr/bin/env python3
"""Plays the game by ear, as a blind child with a screen reader does.

Starts the real program under a private X server and accessibility bus and,
using only what the accessibility tree offers (names, descriptions, roles,
actions and the announcements of each window's status line), signs a new
player in, plays a level-1 game and a level-5 game to their score summaries
and takes the IQ test to its summary. Each answer is chosen from the words a
reader speaks: a picture card by its description, looked up in the game's
picture descriptions as a child uses what they have learned, a clue by the
catalogue, a name by itself.

Along the way it checks that no picture card's words name its subject, that
every window is a frame named by its caption without padding, that the
sign-in boxes have names, and that every outcome is announced: a right pair,
a wrong pair, the time running low, the round's end, the bonus question's
verdict, the IQ test's verdict and the rank on the summary.

Usage: play_by_ear.py BUILD_DIR
Exits 0 when the whole game is played, 1 when it cannot be, and 77 (skipped)
only when this machine lacks Xvfb, D-Bus, AT-SPI or pyatspi.
"""
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y_session as session  # noqa: E402

DEADLINE_SECONDS = 420
CARD_ROLES = ("push button", "toggle button", "check box")


def words(text):
    return " ".join(re.findall(r"[a-z0-9']+", text.lower()))


class Content:
    """What a child may know: the catalogue's names and clues, the pictures' descriptions."""

    def __init__(self, folder):
        self.names = {}        # subject -> name
        self.clues = {}        # words of a clue -> subject
        self.questions = {}    # words of a bonus question -> subject
        self.descriptions = {}  # description -> subject
        subject = 0
        extras = 0
        with open(os.path.join(folder, "solar4z_numb.txt"), encoding="latin-1") as f:
            for line in f.read().splitlines():
                if line.endswith("$"):
                    subject += 1
                    extras = 0
                    self.names[subject] = line[:-1]
                elif len(line) > 4 and line[:4].isdigit() and subject:
                    if line[:4] == "0000":
                        extras += 1
                        if extras == 1:
                            self.questions[words(line[4:])] = subject
                    else:
                        self.clues[words(line[4:])] = subject
        pattern = re.compile(r'^\s*(\d+)\s*,\s*"(.*)"\s*$')
        with open(os.path.join(folder, "picture_descriptions.txt"), encoding="utf-8") as f:
            for line in f.read().splitlines():
                found = pattern.match(line)
                if found:
                    self.descriptions[found.group(2)] = int(found.group(1))

    def subject_named(self, text):
        for subject, name in self.names.items():
            if name.lower() == text.lower():
                return subject
        return None


class Ear:
    """The announcements of the program's status lines, as a reader hears them."""

    def __init__(self, pyatspi):
        self.heard = []
        self.pyatspi = pyatspi
        pyatspi.Registry.registerEventListener(
            self.on_event, "object:property-change:accessible-name", "object:text-changed:insert")

    def on_event(self, event):
        try:
            if event.source.getRoleName() != "status bar":
                return
            if event.type.startswith("object:text-changed"):
                text = event.any_data
            else:
                text = event.source.name
        except Exception:
            return
        if text and (not self.heard or self.heard[-1] != text):
            self.heard.append(text)

    def mark(self):
        return len(self.heard)

    def since(self, mark):
        return self.heard[mark:]

    def wait(self, what, mark, test, seconds=20):
        def heard():
            for text in self.heard[mark:]:
                if test(text):
                    return text
            return None
        try:
            return session.wait_for(what, heard, seconds)
        except RuntimeError:
            raise RuntimeError("not announced: %s (heard: %r)" % (what, self.heard[mark:]))


class Player:
    def __init__(self, game, ear, content):
        self.game = game
        self.ear = ear
        self.content = content
        self.problems = []
        self.seen_frames = set()

    # --- the tree -------------------------------------------------------
    def frames(self):
        return [n for n in self.game.nodes() if n.getRoleName() == "frame"]

    def frame_named(self, pattern):
        def find():
            for frame in self.frames():
                if re.search(pattern, frame.name or "") and self.game.showing(frame):
                    return frame
            return None
        return session.wait_for("a window named like %r" % pattern, find, 30)

    def check_frames(self):
        for frame in self.frames():
            name = frame.name or ""
            if name in self.seen_frames:
                continue
            self.seen_frames.add(name)
            if name != name.strip() or not name:
                self.problems.append("a window's name is padded or empty: %r" % name)

    def cards(self, within=None):
        found = []
        for node in session.walk(within or self.game.application()):
            if (node.getRoleName() in CARD_ROLES and (node.description or "").startswith("card")
                    and self.game.showing(node)):
                found.append(node)
        return found

    def button(self, name, seconds=30):
        def find():
            for node in self.game.nodes():
                if (node.getRoleName() == "push button" and node.name == name
                        and self.game.showing(node) and self.game.enabled(node)):
                    return node
            return None
        return session.wait_for("the button %r" % name, find, seconds)

    def menu_item(self, starts):
        def find():
            for frame in self.frames():
                if not self.game.showing(frame):
                    continue
                for node in session.walk(frame):
                    if (node.getRoleName() == "menu item"
                            and (node.name or "").startswith(starts)):
                        return node
            return None
        return session.wait_for("the menu entry %r" % starts, find, 20)

    def texts(self):
        return [n.name for n in self.game.nodes()
                if n.getRoleName() == "label" and n.name and self.game.showing(n)]

    # --- checks ---------------------------------------------------------
    def check_picture_card(self, text):
        subject = self.content.descriptions.get(text)
        if subject is None:
            return None
        name = self.content.names[subject]
        for other in self.content.names.values():
            bare = other.lower().replace("the ", "")
            if re.search(r"\b%s\b" % re.escape(bare), text.lower()):
                self.problems.append("a picture card names %s: %r" % (other, text))
        if name.lower() in text.lower():
            self.problems.append("a picture card names its subject: %r" % text)
        return subject

    # --- sign-in --------------------------------------------------------
    def sign_in(self, player):
        field = session.wait_for("the name box", self.game.named(("text",), "Your name"), 40)
        players = self.game.named(("list", "list box", "table"), "Players")()
        if players is None:
            self.problems.append("the players' list has no name 'Players'")
        field.queryEditableText().insertText(0, player, len(player))
        ok = session.wait_for("OK", self.game.named(("push button",), "OK"))
        session.wait_for("OK to be enabled", lambda: self.game.enabled(ok) or None, 10)
        session.press(ok)
        session.press(self.button("Cosmolark Game"))

    # --- a matching game ------------------------------------------------
    def board_cards(self, count):
        def find():
            found = self.cards()
            return found if len(found) >= count else None
        return session.wait_for("%d cards on the board" % count, find, 30)

    def subject_of_card(self, text):
        """The subject a card's words point to: a description, a name or a clue."""
        subject = self.check_picture_card(text)
        if subject is not None:
            return subject, "picture"
        subject = self.content.subject_named(text)
        if subject is not None:
            return subject, "name"
        subject = self.content.clues.get(words(text))
        if subject is not None:
            return subject, "clue"
        return None, None

    def open_cards(self):
        """The cards not yet paired, by subject: [(subject, kind, node)]."""
        out = []
        for card in self.cards():
            subject, kind = self.subject_of_card(card.name or "")
            if subject is not None:
                out.append((subject, kind, card))
        return out

    def play_board(self, pairs, wrong_first=False, wait_time_low=False):
        self.board_cards(2 * pairs)
        self.check_frames()
        if wait_time_low:
            mark = self.ear.mark()
            said = self.ear.wait("the time bonus running low", mark,
                                 lambda t: t.startswith("Time Bonus"), 45)
            print("  time low: " + said)
        if wrong_first:
            cards = self.open_cards()
            first = next(c for c in cards if c[1] == "picture")
            other = next(c for c in cards if c[1] != "picture" and c[0] != first[0])
            mark = self.ear.mark()
            session.press(first[2])
            session.press(other[2])
            said = self.ear.wait("a wrong pair", mark, lambda t: t.startswith("Score "))
            print("  wrong pair: " + said)
            time.sleep(2.5)  # the red frames stay two seconds
        for _ in range(pairs):
            cards = session.wait_for("an open pair", lambda: self.open_cards() or None, 20)
            picture = next(c for c in cards if c[1] == "picture")
            partner = next(c for c in cards if c[1] != "picture" and c[0] == picture[0])
            name = self.content.names[picture[0]]
            mark = self.ear.mark()
            session.press(picture[2])
            session.press(partner[2])
            said = self.ear.wait("the right pair of %s" % name, mark,
                                 lambda t: t.lower().startswith(name.lower() + "."))
            print("  right pair: " + said)

    def answer_bonus(self):
        mark = self.ear.mark()
        said = self.ear.wait("the round's end and the bonus question", mark,
                             lambda t: "Zany Bonus Question:" in t, 30)
        print("  round end: " + said)
        question = said.split("Zany Bonus Question:", 1)[1]
        subject = self.content.questions.get(words(question))
        if subject is None:
            raise RuntimeError("a bonus question no subject asks: %r" % question)
        name = self.content.names[subject].lower()
        card = session.wait_for(
            "the answer card of %s" % name,
            lambda: next((c for c in self.cards()
                          if (c.name or "").lower().startswith(name + ",")), None), 20)
        mark = self.ear.mark()
        session.press(card)
        said = self.ear.wait("the bonus question's verdict", mark,
                             lambda t: "CORRECT" in t or t.lower().startswith(name), 10)
        print("  bonus verdict: " + said)
        session.press(self.button("Continue"))

    def play_game(self, pairs, rounds, wrong_first=False, wait_time_low=False):
        for round_number in range(1, rounds + 1):
            print(" round %d" % round_number)
            self.play_board(pairs, wrong_first and round_number == 1,
                            wait_time_low and round_number == 1)
            self.answer_bonus()
            if round_number < rounds:
                # The review's Continue leads to the next round.
                following = "Round %d of %d" % (round_number + 1, rounds)

                def next_round():
                    if following in self.texts():
                        return True
                    try:
                        session.press(self.button("Continue", 2))
                    except RuntimeError:
                        pass
                    return None
                session.wait_for(following, next_round, 40)
        mark = self.ear.mark()
        session.press(self.button("Show Scores Summary", 40))
        self.frame_named("Score Summary|Summary|Cosmolark")
        said = self.ear.wait("the rank reached", mark, lambda t: t.startswith("This Game"), 30)
        print(" summary: " + said)
        self.check_frames()
        self.check_summary_order()

    def check_summary_order(self):
        """The summary reads box by box down its left column, then its rank ladder."""
        wanted = ["Score Summary", "This", "Game", "Your Highest", "Score", "This Game", "Rank"]
        last = []

        def in_order():
            read = [t.strip() for t in self.texts()]
            last[:] = read
            if not all(w in read for w in wanted):
                return None
            places = [read.index(w) for w in wanted]
            return places == sorted(places) or None
        try:
            session.wait_for("the summary in reading order", in_order, 10)
        except RuntimeError:
            self.problems.append("the summary reads out of order: %r" % last)

    def choose(self, menu_entry):
        session.press(self.menu_item(menu_entry))

    # --- the IQ test ----------------------------------------------------
    def iq_question(self, previous):
        def find():
            for text in self.texts():
                subject = self.content.clues.get(words(text))
                if subject is not None and text != previous:
                    return text, subject
            return None
        return session.wait_for("the IQ test's question", find, 30)

    def take_iq_test(self):
        question = None
        mark = self.ear.mark()
        for number in range(1, 21):
            question, subject = self.iq_question(question)
            name = self.content.names[subject].lower()
            card = session.wait_for(
                "the IQ card of %s" % name,
                lambda: next((c for c in self.cards()
                              if (c.name or "").lower().startswith(name + ",")), None), 20)
            # One answer wrong on purpose, to hear that verdict too.
            if number == 2:
                card = next((c for c in self.cards() if not
                             (c.name or "").lower().startswith(name + ",")), card)
            mark = self.ear.mark()
            session.press(card)
            said = self.ear.wait("the IQ verdict", mark, lambda t: "Total Score" in t, 10)
            if number <= 2:
                print("  question %d: %s" % (number, said))
            if number == 2 and "CORRECT" in said:
                self.problems.append("a wrong IQ answer was announced as right: %r" % said)
            mark = self.ear.mark()
            session.press(self.button("Continue"))
        said = self.ear.wait("the IQ test's rank", mark, lambda t: t.startswith("This Game"), 30)
        print(" IQ summary: " + said)


def inside(build_dir):
    content = Content(os.path.join(build_dir, "content"))

    def play(game):
        ear = Ear(game.pyatspi)
        player = Player(game, ear, content)
        print("signing in")
        player.sign_in("Ada Ear")
        player.frame_named(r"Level 1")
        # Two rounds over the galaxies instead of fourteen over the universe.
        player.choose("Galaxies")
        print("level 1")
        player.play_game(pairs=3, rounds=2, wait_time_low=True)
        player.choose("Level 5")
        player.choose("Galaxies")
        print("level 5")
        player.play_game(pairs=6, rounds=1, wrong_first=True)
        player.choose("IQ Test")
        print("IQ test")
        player.take_iq_test()
        if player.problems:
            print("FAILED: " + "; ".join(player.problems))
            return 1
        print("PASSED: played a level-1 game, a level-5 game and the IQ test by ear")
        return 0

    return session.run_game(build_dir, "cosmolark-ear-", DEADLINE_SECONDS, play)


if __name__ == "__main__":
    session.main(__file__, __doc__, DEADLINE_SECONDS, inside)
