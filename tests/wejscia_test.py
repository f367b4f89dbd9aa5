#!/usr/bin/env python3
"""The command line and the menu running out of memory.
Usage: wejscia_test.py CEZAR [--sanitizers] (--sanitizers: the build reserves
address space of its own, so limits on it say nothing)."""

import os
import resource
import subprocess
import sys
import unittest

CEZAR = None
SANITIZERS = False
DANE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "dane")
MIB = 1 << 20


class OutOfMemory(unittest.TestCase):
    def limited(self, kib, args, data):
        def limit():
            resource.setrlimit(resource.RLIMIT_AS, (kib * 1024, kib * 1024))
        return subprocess.run([CEZAR, *args], input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              preexec_fn=limit, timeout=120, cwd=os.path.dirname(os.path.abspath(__file__)))

    def test_running_out_of_memory_is_a_message_and_status_1(self):
        if SANITIZERS:
            self.skipTest("the sanitizers reserve address space of their own")
        # The least address space in which the program starts at all, found
        # by halving; every language's model does not fit in it.
        low, high = 1024, 1 << 20
        while high - low > 256:
            middle = (low + high) // 2
            if self.limited(middle, ["--version"], b"").returncode == 0:
                high = middle
            else:
                low = middle
        for name, kib, args, data in [
                ("the menu's line", 64 * 1024, [], b"1\n" + b"a" * (96 * MIB) + b"\nabc\n1\n0\n"),
                ("every model", high, ["kryptoanaliza", "-d", DANE], b"Wkh txlfn eurzq ira\n")]:
            with self.subTest(name):
                result = self.limited(kib, args, data)
                self.assertEqual((result.returncode, result.stderr), (1, b"cezar: brak pamieci\n"))



if __name__ == "__main__":
    CEZAR = os.path.abspath(sys.argv.pop(1))
    if "--sanitizers" in sys.argv:
        sys.argv.remove("--sanitizers")
        SANITIZERS = True
    unittest.main(verbosity=2)
