#!/usr/bin/env python3
"""Writes pages derived from the real 10 MB page into the corpus folder, for comparing
programs on larger pages and on very long lines (compare_editors.sh).

Needs /tmp/tarvane-corpus/doc10m.html from bench/build_corpus.sh. The folder is
$TARVANE_CORPUS_DIR when set, as for build_corpus.py.

  grown-1m.html, grown-10m.html,  doc10m.html repeated as often as needed and cut back to
  grown-50m.html, grown-100m.html 1, 10, 50 or 100 MiB at the last line end at or before
                                  that size
  line-1m-lt.html                 one line of 1,000,000 '<' and nothing else (no line end)
  line-5m.html                    5 MiB of the real page with every line break ("\\n" and
                                  "\\r") taken out, so the whole page is one line; cut
                                  after the last '>' at or before 5 MiB
"""
import os, sys

DIR = os.environ.get("TARVANE_CORPUS_DIR", "/tmp/tarvane-corpus")
MIB = 1 << 20


def repeated(src, n):
    """src repeated until it holds at least n bytes."""
    times = -(-n // len(src))  # ceiling
    return src * times


def grown(src, n):
    """The first n bytes of src repeated, cut back to the last line end."""
    data = repeated(src, n)
    cut = data.rfind(b"\n", 0, n)
    if cut < 0:
        sys.exit("the source page has no line end")
    return data[:cut + 1]


def one_line(src, n):
    """n bytes of src without its line breaks, cut after the last '>' at or before n.
    Cutting after a tag's end keeps whole tags and never splits a UTF-8 sequence."""
    flat = src.replace(b"\r", b"").replace(b"\n", b"")
    flat = repeated(flat, n)
    cut = flat.rfind(b">", 0, n)
    if cut < 0:
        sys.exit("the source page has no '>'")
    return flat[:cut + 1]


def main():
    path = os.path.join(DIR, "doc10m.html")
    try:
        src = open(path, "rb").read()
    except OSError:
        sys.exit(f"{path} is missing: run bench/build_corpus.sh first")
    if not src:
        sys.exit(f"{path} is empty")

    pages = [(f"grown-{m}m.html", lambda m=m: grown(src, m * MIB)) for m in (1, 10, 50, 100)]
    pages += [("line-1m-lt.html", lambda: b"<" * 1_000_000),
              ("line-5m.html", lambda: one_line(src, 5 * MIB))]

    report = []
    for name, make in pages:
        data = make()
        # Written under a temporary name first, so an interrupted run leaves no half page.
        out = os.path.join(DIR, name)
        with open(out + ".part", "wb") as f:
            f.write(data)
        os.replace(out + ".part", out)
        lines = data.count(b"\n") + (not data.endswith(b"\n"))
        report.append(f"{name}: {len(data)} bytes, {lines} lines, {data.count(b'<')} '<'")
        del data
    with open(os.path.join(DIR, "MANIFEST-derived.txt"), "w") as f:
        f.write("\n".join(report) + "\n")
    print("\n".join(report))


if __name__ == "__main__":
    main()
