#!/usr/bin/env python3
"""Writes large settings files for timing the editor's start-up (compare_editors.sh with
SETTINGS=), each about 4 MiB, into the corpus folder ($TARVANE_CORPUS_DIR, or
/tmp/tarvane-corpus):

  settings-sections.ini  1,600 sections of 50 keys that the editor does not know, as a file
                         another program shares and grew
  settings-one-section.ini  one section of 80,000 such keys
  settings-long-value.ini   one key whose value is 4 MiB of text
  settings-browsers.ini     [WWWBrowsers] with 20,000 browsers (Browser1 ... Browser20000),
                            as a file grown by a script that added the same browser again and
                            again
  settings-small.ini     the editor's own keys only, for the figure beside them

Every file also holds the editor's usual sections (the version last run, options, four
recent files, remembered entries), as the file of someone who has used the editor before:
start-up reads what it always reads and writes what it always writes.
"""
import os

DIR = os.environ.get("TARVANE_CORPUS_DIR", "/tmp/tarvane-corpus")
TARGET = 4 << 20

USUAL = """[Version]
Version=0.8

[Options]
Show Splash=False
Selection=False

[Recent Files]
RecentFile1=/home/user/site/index.html
RecentFile2=/home/user/site/menu.html
RecentFile3=/home/user/site/main.html
RecentFile4=/home/user/site/links.html

[Image]
Item1=pictures/logo.gif
Item2=pictures/photo.jpg

"""


def write(name, body):
    path = os.path.join(DIR, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(USUAL)
        f.write(body)
    print(f"{name}: {os.path.getsize(path)} bytes")


def sections():
    out, n = [], 0
    while sum(map(len, out)) < TARGET:
        out.append(f"[Other Program {n}]\n" +
                   "".join(f"Entry{k}=value {k} of section {n}, a line of about sixty bytes\n"
                           for k in range(50)) + "\n")
        n += 1
    return "".join(out)


def one_section():
    lines, size, k = ["[Other Program]\n"], 0, 0
    while size < TARGET:
        line = f"Entry{k}=value {k}, a line of about fifty bytes\n"
        lines.append(line)
        size += len(line)
        k += 1
    return "".join(lines)


def long_value():
    return "[Other Program]\nNotes=" + ("a remembered note, " * (TARGET // 19)) + "\n"


def browsers():
    lines = ["[WWWBrowsers]\n"]
    for k in range(1, 20001):
        lines.append(f"Browser{k}=Firefox {k}&$/usr/bin/firefox&$No\n")
    head = "".join(lines) + "\n"
    rest = one_section()
    return head + rest[: rest.index("\n", TARGET - len(head)) + 1]


os.makedirs(DIR, exist_ok=True)
write("settings-small.ini", "")
write("settings-sections.ini", sections())
write("settings-one-section.ini", one_section())
write("settings-long-value.ini", long_value())
write("settings-browsers.ini", browsers())
