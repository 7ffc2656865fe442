"""Runs the built qel in a fresh temporary directory under a faked clock."""

import os
import shutil
import subprocess
import tempfile
import unittest

BINARY = os.environ.get("QEL_BINARY", os.path.join(os.path.dirname(__file__), "../../build/qel"))

ESC = "\x1b"
# Colour numbers 1 to 17 as ANSI escapes and as PCBoard codes.
ANSI = [None] + [f"{ESC}[{b};{c}m" for b in (0, 1) for c in range(30, 38)] + [f"{ESC}[2J"]
PCB = [None, "@X08", "@X04", "@X02", "@X06", "@X01", "@X05", "@X03", "@X07", "@X00",
       "@X0C", "@X0A", "@X0E", "@X09", "@X0D", "@X0B", "@X0F", "@CLS@"]


def dos(*lines, end=True):
    """Library text: the lines joined with CR LF, as DOS writes them."""
    text = "\r\n".join(lines)
    return (text + ("\r\n" if end and lines else "")).encode("latin-1")


class Result:
    def __init__(self, completed, directory):
        self.returncode = completed.returncode
        self.stdout = completed.stdout.decode("latin-1")
        self.stderr = completed.stderr.decode("latin-1")
        self.directory = directory

    def file(self, name):
        with open(os.path.join(self.directory, name), "rb") as f:
            return f.read().decode("latin-1")

    def files(self):
        return sorted(os.listdir(self.directory))


class QelTestCase(unittest.TestCase):
    """Each test gets a directory of its own; run() executes qel inside it."""

    maxDiff = None

    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="qel-test-")
        self.addCleanup(shutil.rmtree, self.directory, ignore_errors=True)

    def write(self, name, content):
        if isinstance(content, str):
            content = content.encode("latin-1")
        with open(os.path.join(self.directory, name), "wb") as f:
            f.write(content)

    def run_qel(self, *args, date="1991-08-08 12:00:00", stdin=b"", timeout=20):
        """Runs qel with args on the faked date; standard input is stdin."""
        command = ["faketime", date, os.path.abspath(BINARY), *args]
        env = dict(os.environ, NO_FAKE_STAT="1", TZ=os.environ.get("TZ", "UTC"))
        completed = subprocess.run(command, cwd=self.directory, input=stdin, env=env,
                                   capture_output=True, timeout=timeout)
        return Result(completed, self.directory)


def banner(colours=True, clear=True):
    """The screen banner as the title lines write it."""
    c = (lambda n: ANSI[n]) if colours else (lambda n: "")
    cls = c(17) if clear else ""
    return (f"{c(16)}{cls}\n   Qelvarin  {c(10)}Version 1.60 08-08-91  "
            f"{c(11)}Over 20,000 dates in libraries!{c(14)}\n\n")
