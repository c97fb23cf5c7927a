#!/usr/bin/python3
"""The project's scripts run only the commands listed here.

A test run on a workstation must never touch a process it did not start,
such as the user's own accessibility bus: scripts end what they started, by
its process id, with `kill`. Rather than hunting for the ways of ending a
process by its name, every command a script runs must be one of the list
below, which holds none of them; a new command is added to the list only
after a look at what it does to other processes.

Usage: script_commands.py source-dir
"""

import pathlib
import re
import shlex
import sys

ALLOWED = {
    # shell builtins and keywords
    "[", "[[", "]]", "!", ".", ":", "break", "cd", "env", "sleep", "echo", "eval", "exec", "exit", "export", "false", "for",
    "if", "kill", "local", "printf", "read", "return", "seq", "set", "shift", "trap", "true", "wait",
    "while", "until", "do", "done", "then", "else", "elif", "fi", "in", "function",
    # files and text
    "awk", "basename", "bc", "cat", "cmp", "cp", "cut", "date", "diff", "dirname", "file", "find", "grep",
    "head", "id", "ls", "mkdir", "mktemp", "readlink", "rm", "sed", "sort", "stat", "tail", "tar", "tee",
    "timeout", "tr", "uniq", "wc", "xargs",
    # building, packaging and installing
    "apt-get", "appstream-util", "appstreamcli", "clang-format", "cmake", "cpack", "ctest",
    "desktop-file-validate", "dpkg", "dpkg-deb", "dpkg-query", "fc-match", "ldd", "sudo",
    # the X session, the buses and the tools that drive the program
    "Xvfb", "dbus-daemon", "dbus-send", "openbox", "python3", "/usr/bin/python3", "strace", "xclip",
    "xdotool", "xprop", "xwininfo",
    # the project's own scripts, each checked here too
    "scripts/deps.sh", "scripts/test.sh",
}

# Tokens after which the next word is a command.
COMMAND_STARTS = {"", "|", "||", "&&", ";", "&", "(", "$(", "`", "!", "do", "then", "else", "elif", "if",
                  "while", "until", "{", "time"}
ASSIGNMENT = re.compile(r"^[A-Za-z_][A-Za-z_0-9]*(\[[^]]*\])?\+?=")
REDIRECTION = re.compile(r"^[0-9&]*[<>]")
SUBSTITUTION = re.compile(r"\$\(([^()]*(?:\([^()]*\)[^()]*)*)\)")


def shell_commands(source):
    """The command words of a shell script, and the functions it defines."""
    functions = set(re.findall(r"^\s*([A-Za-z_][A-Za-z_0-9]*)\(\)", source, re.M))
    # One line per command: continued lines joined, each line end a separator.
    joined = source.replace("\\\n", " ")
    lines = [l for l in joined.splitlines() if not l.lstrip().startswith("#")]
    return line_commands(" ;\n".join(lines)), functions


def line_commands(line):
    # Parameter expansions, arithmetic and descriptor copies hold no command.
    line = re.sub(r"\$\{[^}]*\}", "$P", line)
    line = re.sub(r"\$\(\([^()]*(\([^()]*\)[^()]*)*\)\)", "$A", line)
    line = re.sub(r"[0-9]*>&([0-9]+|-)", " ", line)
    lexer = shlex.shlex(line, posix=True, punctuation_chars=";&|()`")
    lexer.whitespace_split = True
    lexer.commenters = "#"
    try:
        tokens = list(lexer)
    except ValueError:  # a quote that a later line closes
        tokens = line.split()
    found, previous, at_command, in_array = [], "", True, False
    for token in tokens:
        # Command substitutions inside quoted words run commands too.
        for inner in SUBSTITUTION.findall(token):
            found += line_commands(inner)
        if in_array:
            in_array = token != ")"
        elif previous.endswith("=") and token.startswith("("):
            in_array = token == "("
        elif previous == "$" and token == "(":
            at_command = True
        elif token in COMMAND_STARTS or token in ("}", ")", "$") or REDIRECTION.match(token):
            if REDIRECTION.match(token):
                continue
            at_command = token in COMMAND_STARTS
        elif at_command and ASSIGNMENT.match(token):
            pass  # a command may follow the assignment
        elif at_command:
            found.append(token)
            at_command = False
        previous = token
    return found


def python_commands(source):
    return re.findall(r"subprocess\.\w+\(\s*\[\s*\"([^\"]+)\"", source)


def unlisted(path, source):
    if path.suffix == ".py":
        commands, functions = python_commands(source), set()
    else:
        commands, functions = shell_commands(source)
        helpers = path.parent / "xsession.sh"
        if helpers.exists() and path != helpers:
            functions |= shell_commands(helpers.read_text(encoding="utf-8"))[1]
    words = (c for c in commands if not c.startswith("$") and not c.startswith('"$'))
    return sorted({c for c in words if c not in ALLOWED and c not in functions})


def main():
    # The check itself: a script that runs an unlisted command is caught,
    # one that runs listed commands, functions and substitutions passes.
    caught = unlisted(pathlib.Path("t.sh"), 'x=$(frobnicate --all)\nkill "$pid" && unknowntool -9 app\n')
    if caught != ["frobnicate", "unknowntool"]:
        sys.exit(f"FAIL: the check itself is wrong: {caught}")
    clean = 'f() {\n    kill "$1"\n}\nx=$(mktemp) ; f "$x" | grep -q y\npids+=(a b)\n'
    if unlisted(pathlib.Path("t.sh"), clean):
        sys.exit(f"FAIL: the check itself is wrong: {unlisted(pathlib.Path('t.sh'), clean)}")

    root = pathlib.Path(sys.argv[1])
    scripts = [p for d in ("tests", "scripts") for p in sorted((root / d).glob("*"))
               if p.suffix in (".sh", ".py")] + [root / ".ci" / "run"]
    problems = []
    for path in scripts:
        for command in unlisted(path, path.read_text(encoding="utf-8")):
            problems.append(f"{path.relative_to(root)}: {command}")
    if problems:
        sys.exit("FAIL: commands not in the list the scripts may run:\n" + "\n".join(problems))
    print(f"PASS: {len(scripts)} scripts run only listed commands")


if __name__ == "__main__":
    main()
