#!/bin/sh
# Builds the benchmark corpus (/tmp/tarvane-corpus) from HTML shipped in Debian's
# documentation packages, installing them when missing (needs root for apt-get).
set -e
here=$(dirname "$0")
missing=""
for pkg in python3-doc debian-reference-en; do
    dpkg -s "$pkg" >/dev/null 2>&1 || missing="$missing $pkg"
done
if [ -n "$missing" ]; then
    apt-get install -y $missing
fi
exec python3 "$here/build_corpus.py"
