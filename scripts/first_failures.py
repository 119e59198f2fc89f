"""Why tests failed, from a ctest JUnit report (--output-junit): one line per failed test, its
name, a tab, and the first FAIL or ERROR line of its output (unittest's and Qt Test's) with the
error that follows it.

Usage: python3 scripts/first_failures.py REPORT.xml
"""

import re
import sys
import xml.etree.ElementTree as ET

HEAD = re.compile(r"(FAIL|ERROR)(:|!)")
ERROR = re.compile(r"[A-Za-z_][\w.]*(Error|Exception|Exit)\b")


def reason(output, seconds):
    lines = [line.strip() for line in output.splitlines()]
    heads = [k for k, line in enumerate(lines) if HEAD.match(line)]
    if heads:
        errors = [line for line in lines[heads[0] + 1:] if ERROR.match(line)]
        return " ".join([lines[heads[0]], *errors[:1]])
    said = [line for line in lines if line]
    # No test of its own failed: the program's last words, or a timeout without output.
    return said[-1] if said else f"no output, ended after {seconds:.0f} s"


def main(report):
    for case in ET.parse(report).getroot().iter("testcase"):
        if case.get("status") == "fail":
            why = reason(case.findtext("system-out") or "", float(case.get("time") or 0))
            print(f"{case.get('name')}\t{why[:400]}")


if __name__ == "__main__":
    main(sys.argv[1])
