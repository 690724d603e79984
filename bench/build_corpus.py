#!/usr/bin/env python3
"""Builds the HTML corpus of the text box benchmark under /tmp/tarvane-corpus.

Sources: real HTML written by others, shipped in Debian packages (python3-doc ->
/usr/share/doc/python3.11/html, debian-reference-en -> /usr/share/debian-reference, and
the Node.js API docs when present). Files are de-duplicated by content (md5), latin-1
files are converted to UTF-8, shuffled with a fixed seed and concatenated; each output is
the first N bytes of that stream, cut back to the last '\\n' <= N.
  page1m.html  ~1 MiB  (only pages <= 512 KiB)
  doc10m.html  ~10 MiB
  grown-1m.html (page1m.html as it is) and grown-10m.html, grown-50m.html,
               grown-100m.html (doc10m.html repeated, cut back to the last '\\n' < N):
               the pages of the growth benchmark, the same kind of HTML at each size
"""
import glob, hashlib, os, random, sys

ROOTS = sorted(glob.glob("/usr/share/doc/python3.*/html")) + [
    "/usr/share/debian-reference", "/usr/share/doc/nodejs/api"]
OUT = os.environ.get("TARVANE_CORPUS_DIR", "/tmp/tarvane-corpus")


def files():
    seen, out = set(), []
    for root in ROOTS:
        for d, _, fs in os.walk(root, followlinks=True):
            for f in fs:
                if not f.endswith((".html", ".htm")):
                    continue
                p = os.path.join(d, f)
                try:
                    b = open(p, "rb").read()
                except OSError:
                    continue
                h = hashlib.md5(b).hexdigest()
                if h in seen:
                    continue
                seen.add(h)
                try:
                    b.decode("utf-8")
                except UnicodeDecodeError:
                    b = b.decode("latin-1").encode("utf-8")
                if not b.endswith(b"\n"):
                    b += b"\n"
                out.append((os.path.realpath(p), b))
    out.sort()
    random.Random(20240601).shuffle(out)
    return out


def take(stream, n, maxpage=None):
    buf = bytearray()
    used = 0
    while len(buf) < n:
        for _, b in stream:
            if maxpage and len(b) > maxpage:
                continue
            buf += b
            used += 1
            if len(buf) >= n:
                break
        else:
            if used == 0:
                sys.exit("no input pages: install python3-doc and debian-reference-en")
    cut = buf.rfind(b"\n", 0, n + 1)
    return bytes(buf[:cut + 1]), used


def main():
    os.makedirs(OUT, exist_ok=True)
    st = files()
    man = [f"source pages: {len(st)} unique files, {sum(len(b) for _, b in st)} bytes"]
    made = {}
    for name, n, mp in [("page1m.html", 1 << 20, 512 << 10), ("doc10m.html", 10 << 20, None)]:
        data, used = take(st, n, mp)
        made[name] = data
        open(os.path.join(OUT, name), "wb").write(data)
        man.append(f"{name}: {len(data)} bytes from {used} pages, "
                   f"{data.count(b'<')} '<', {data.count(b'<!--')} '<!--'")
    for mib in (1, 10, 50, 100):
        n = mib << 20
        if mib == 1:
            data = made["page1m.html"]
        else:
            stream = made["doc10m.html"] * (n // len(made["doc10m.html"]) + 2)
            data = stream[:stream.rfind(b"\n", 0, n) + 1]
        name = f"grown-{mib}m.html"
        open(os.path.join(OUT, name), "wb").write(data)
        lines = data.count(b"\n")
        man.append(f"{name}: {len(data)} bytes, {lines} lines, {data.count(b'<')} '<'")
    open(os.path.join(OUT, "MANIFEST.txt"), "w").write("\n".join(man) + "\n")
    print("\n".join(man))


if __name__ == "__main__":
    main()
