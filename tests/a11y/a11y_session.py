"""What the screen-reader tests share: the real program under a private X
server (Xvfb) and a private D-Bus session with its accessibility bus, found
over AT-SPI, and ways to wait for its tree and hear its announcements.

A test runs itself twice: outside() checks what the machine has (skipping
with 77 only where Xvfb, D-Bus, AT-SPI or pyatspi is missing) and starts the
script again inside a private D-Bus session; inside, start() brings up the X
server and the game. An X server or an accessibility bus that is installed but
does not start is a failure.

The accessibility bus is started and asked for its address before the game
starts: a program whose toolkit finds no bus at start never joins it later,
and a bus started on demand by the program's own first call could come too
late on a busy machine (the test then read no program at all).
"""
import os
import shutil
import signal
import subprocess
import tempfile
import sys
import time

SKIP = 77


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


def outside(script, build_dir, deadline_seconds):
    """Checks what the test needs, then runs script in a private D-Bus session."""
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
    # The accessibility bus puts its socket in the user's runtime folder, or in ~/.cache/at-spi
    # when there is none: two tests running at once would then take each other's bus. Each run
    # gets a runtime folder of its own.
    runtime = tempfile.mkdtemp(prefix="cosmolark-a11y-")
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    try:
        inner = subprocess.run(
            ["dbus-run-session", "--", sys.executable, script, "--inside", build_dir],
            timeout=deadline_seconds + 30, env=env)
    except subprocess.TimeoutExpired:
        print("FAILED: the test did not finish in time")
        sys.exit(1)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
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


def pump_events():
    """Delivers the AT-SPI events that have arrived to their listeners."""
    try:
        from gi.repository import GLib
    except ImportError:
        return
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, find, seconds=30):
    started = time.monotonic()
    while time.monotonic() - started < seconds:
        pump_events()
        try:
            found = find()
        except Exception:  # the tree changes while it is read: read again
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise RuntimeError("not found in time: " + what)


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


class Game:
    """The real program on a private X server, as AT-SPI shows it."""

    def __init__(self, build_dir, work):
        import pyatspi  # noqa: imported here, after the checks
        self.pyatspi = pyatspi
        self.server, display = start_x_server()
        self.process = None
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
        self.process = subprocess.Popen(
            [program, "--player-file", os.path.join(work, "players.txt")], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            wait_for("the program on the accessibility bus", self.application, 40)
        except RuntimeError:
            if self.process.poll() is not None:
                print(self.process.stderr.read().decode(errors="replace"))
            raise

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None:
                continue
            # Found by its process, whatever name the program gives itself.
            try:
                if app.get_process_id() == self.process.pid:
                    return app
            except Exception:
                pass
            if "cosmolark" in (app.name or "").lower():
                return app
        return None

    def nodes(self):
        return list(walk(self.application()))

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def enabled(self, node):
        return node.getState().contains(self.pyatspi.STATE_ENABLED)

    def named(self, role_names, name):
        def find():
            for node in walk(self.application()):
                if node.getRoleName() in role_names and node.name == name:
                    return node
            return None
        return find

    def print_tree(self):
        print("the tree as read:")
        try:
            for node in walk(self.application()):
                print("  %s %r %r" % (node.getRoleName(), node.name, node.description))
        except Exception as error:  # the program may be gone
            print("  (unreadable: %s)" % error)

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=10)
        self.server.kill()
        self.server.wait(timeout=10)


def press(node):
    node.queryAction().doAction(0)


def run_game(build_dir, work_prefix, deadline_seconds, body):
    """Inside: starts the game in a fresh work folder, runs body(game) and
    returns its exit code; a RuntimeError fails the test with the tree printed.
    The game and its folder go whatever happens."""
    signal.alarm(deadline_seconds)
    work = tempfile.mkdtemp(prefix=work_prefix)
    game = None
    try:
        game = Game(build_dir, work)
        return body(game)
    except RuntimeError as fault:
        print("FAILED: %s" % fault)
        if game is not None:
            game.print_tree()
        return 1
    finally:
        if game is not None:
            game.stop()
        shutil.rmtree(work, ignore_errors=True)


def main(script, usage, deadline_seconds, inside):
    """The command line of a screen-reader test: BUILD_DIR from ctest, or
    --inside BUILD_DIR when outside() starts it again in its own session."""
    if len(sys.argv) == 3 and sys.argv[1] == "--inside":
        sys.exit(inside(sys.argv[2]))
    if len(sys.argv) != 2:
        print(usage)
        sys.exit(2)
    outside(os.path.abspath(script), os.path.abspath(sys.argv[1]), deadline_seconds)
