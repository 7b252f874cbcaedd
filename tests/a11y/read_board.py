#!/usr/bin/env python3
"""Reads the game's board the way a screen reader does.

Starts the real program under a private X server (Xvfb) and a private D-Bus
session, signs a new player in and opens a level-1 board through the
accessibility tree (text entry and button presses as a screen reader offers
them), then lists the board's cards over AT-SPI and checks their names: six
cards, three subjects, each named on its picture card and on its clue card.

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
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
DEADLINE_SECONDS = 120


def skip(reason):
    print("SKIPPED: " + reason)
    sys.exit(SKIP)


def fail(reason):
    print("FAILED: " + reason)
    sys.exit(1)


def accessibility_bus_address():
    """Asks the session bus for the accessibility bus, starting it if needed."""
    reply = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--reply-timeout=5000",
         "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
        capture_output=True, text=True, timeout=10)
    return reply.stdout if reply.returncode == 0 and "unix:" in reply.stdout else None


def outside(build_dir):
    """Checks what the test needs, then runs itself in a private D-Bus session."""
    for tool in ("Xvfb", "dbus-run-session", "dbus-send"):
        if not shutil.which(tool):
            skip(tool + " is not installed")
    if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
        skip("the AT-SPI bus (at-spi2-core) is not installed")
    probe = subprocess.run([sys.executable, "-c", "import pyatspi"], capture_output=True)
    if probe.returncode != 0:
        skip("python3-pyatspi is not importable by " + sys.executable)
    if not os.access(os.path.join(build_dir, "cosmolark"), os.X_OK):
        skip("the program is not built in " + build_dir)
    try:
        inner = subprocess.run(
            ["dbus-run-session", "--", sys.executable, __file__, "--inside", build_dir],
            timeout=DEADLINE_SECONDS + 30)
    except subprocess.TimeoutExpired:
        print("FAILED: the test did not finish in time")
        sys.exit(1)
    sys.exit(inner.returncode)


def start_x_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x600x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    started = time.monotonic()
    while not number.endswith(b"\n"):
        if time.monotonic() - started > 20:
            server.kill()
            fail("Xvfb did not start")
        chunk = os.read(read_end, 16)
        if not chunk:
            server.kill()
            fail("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def copy_program(build_dir, work):
    """The game writes its player file beside its content: give it a folder of its own."""
    for name in ("cosmolark", "libcosmolark_sound.so"):
        source = os.path.join(build_dir, name)
        if os.path.exists(source):
            shutil.copy2(source, work)
    shutil.copytree(os.path.join(build_dir, "content"), os.path.join(work, "content"))
    player_file = os.path.join(work, "content", "cosmolark.txt")
    if os.path.exists(player_file):
        os.remove(player_file)
    return os.path.join(work, "cosmolark")


def wait_for(what, find, seconds=30):
    started = time.monotonic()
    while time.monotonic() - started < seconds:
        try:
            found = find()
        except Exception:  # the tree changes while it is read: read again
            found = None
        if found:
            return found
        time.sleep(0.25)
    raise RuntimeError("not found in time: " + what)


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def inside(build_dir):
    import pyatspi  # noqa: imported here, after the checks

    signal.alarm(DEADLINE_SECONDS)
    work = tempfile.mkdtemp(prefix="cosmolark-a11y-")
    server, display = start_x_server()
    game = None
    try:
        wait_for("the accessibility bus", accessibility_bus_address, 40)
        program = copy_program(build_dir, work)
        # A home of its own: nothing of the test reaches the real player's folders.
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", HOME=work,
                   XDG_DATA_HOME=os.path.join(work, "data"),
                   XDG_CONFIG_HOME=os.path.join(work, "config"))
        for name in ("WAYLAND_DISPLAY", "COSMOLARK_PLAYER_FILE"):
            env.pop(name, None)
        os.environ["DISPLAY"] = display
        game = subprocess.Popen(
            [program, "--player-file", os.path.join(work, "players.txt")], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

        def application():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is None:
                    continue
                # Found by its process, whatever name the program gives itself.
                try:
                    if app.get_process_id() == game.pid:
                        return app
                except Exception:
                    pass
                if "cosmolark" in (app.name or "").lower():
                    return app
            return None

        def named(role_names, name):
            def find():
                app = application()
                if app is None:
                    return None
                for node in walk(app):
                    if node.getRoleName() in role_names and node.name == name:
                        return node
                return None
            return find

        try:
            wait_for("the program on the accessibility bus", application, 40)
        except RuntimeError:
            if game.poll() is not None:
                print(game.stderr.read().decode(errors="replace"))
            raise

        # The title window hands over to sign-in by itself after its intro.
        field = wait_for("the name field", lambda: next(
            (n for n in walk(application()) if n.getRoleName() == "text"
             and n.getState().contains(pyatspi.STATE_EDITABLE)), None), 40)
        field.queryEditableText().insertText(0, "Ada Reader", len("Ada Reader"))
        ok = wait_for("the OK button", named(("push button",), "OK"))
        wait_for("OK to be enabled",
                 lambda: ok.getState().contains(pyatspi.STATE_ENABLED) or None, 10)
        ok.queryAction().doAction(0)
        game_button = wait_for("the game button", named(("push button",), "Cosmolark Game"))
        game_button.queryAction().doAction(0)

        def cards():
            app = application()
            if app is None:
                return None
            found = [n for n in walk(app)
                     if n.getRoleName() in ("push button", "toggle button", "check box")
                     and n.description.startswith("card")]
            return found if len(found) >= 6 else None

        board = wait_for("the board's cards", cards, 30)
        names = [card.name for card in board]
        print("cards read: " + "; ".join(names))
        problems = []
        if len(board) != 6:
            problems.append("expected 6 cards, read %d" % len(board))
        if any(not name for name in names):
            problems.append("a card has no name")
        # Level 1: a picture card and a clue card per subject, both named by it.
        counts = {}
        for name in names:
            counts[name] = counts.get(name, 0) + 1
        if sorted(counts.values()) != [2, 2, 2]:
            problems.append("expected three subjects named twice each, read %s" % counts)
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
        print("PASSED: the screen reader reads the board's six cards by name")
        return 0
    except RuntimeError as fault:
        print("FAILED: %s" % fault)
        print("the tree as read:")
        try:
            for node in walk(application()):
                print("  %s %r" % (node.getRoleName(), node.name))
        except Exception as error:  # the program may be gone
            print("  (unreadable: %s)" % error)
        return 1
    finally:
        if game is not None and game.poll() is None:
            game.kill()
            game.wait(timeout=10)
        server.kill()
        server.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--inside":
        sys.exit(inside(sys.argv[2]))
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    outside(os.path.abspath(sys.argv[1]))
