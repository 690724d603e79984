#!/usr/bin/env bash
# Rules about the source that the compiler cannot keep by itself.
#   source_rules.sh <source folder>
# A quoted include is looked up beside the including file before the include roots, so
# "../authoring/X.h" would reach a folder the layer is not linked to: only paths from a
# layer's include root (or a name in the same folder) are allowed.
set -uo pipefail
root="${1:?source folder}"
status=0

relative=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*/)?\.\.?/' \
    "$root/src" "$root/tests" "$root/bench" "$root/fuzz" 2>/dev/null)
if [ -n "$relative" ]; then
    echo "Relative includes (name the folder from the include root instead):"
    echo "$relative"
    status=1
fi

exit $status
