#!/usr/bin/env bash
# Rules about the source that the compiler cannot keep by itself.
#   source_rules.sh <source folder>
#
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

# Settings are named by the key table (core/SettingsKeys.h), where each default is written
# once. Outside the store, a settings call may not name a section or key by a literal, nor
# may a constant hold a section's name. Keys made up at run time are allowed where listed.
settings_calls='\b(ReadSetting|WriteSetting|FindSetting|ReadBool|ReadInt|WriteBool|WriteInt|ReadSection|DeleteSection)\('
literal='(QStringLiteral\(|QLatin1String\(|QString::from[A-Za-z0-9]*\(|u"|")'
sections=$(grep -oE '^ *\{u"[^"]+"' "$root/src/core/SettingsKeys.h" | sed -E 's/^ *\{u"//; s/"$//' |
    sort -u | sed -E 's/[][\.*^$/]/\\&/g' | paste -sd'|')
allowed=(
    'src/platform/CommonHelpers.cpp:.*"Warnings"' # the warnings a user switched off
    'src/platform/WarningDialog.cpp:.*"Warnings"'
    'src/app/MainFrame.cpp:.*"Window_height"' # the spelling earlier versions wrote
)
raw=$(cd "$root" && {
    grep -rnE "${settings_calls}[[:space:]]*${literal}" src
    grep -rnE "${settings_calls}[^,;()]*(\([^()]*\))?[^,;()]*,[[:space:]]*${literal}" src
    grep -rnE "(=|\{)[[:space:]]*(QStringLiteral\(|QLatin1String\(|u)?\"(${sections})\"" src
} | grep -vE '^src/core/Settings[A-Za-z]*\.(h|cpp):' | sort -u)
for pattern in "${allowed[@]}"; do
    raw=$(printf '%s\n' "$raw" | grep -vE "^${pattern%%:*}:[0-9]+:${pattern#*:}")
done
raw=$(printf '%s\n' "$raw" | sed '/^$/d')
if [ -n "$raw" ]; then
    echo "Settings named by a raw section or key (use a key of core/SettingsKeys.h):"
    echo "$raw"
    status=1
fi

# The widget inside the text box is the box's own: everyone else goes through RichTextBox.
inner=$(cd "$root" && grep -rnE '#[[:space:]]*include[[:space:]]*"editor/TextBoxEdit(Private)?\.h"' \
    src tests bench fuzz 2>/dev/null | grep -vE '^src/editor/(RichTextBox|TextBoxEdit[A-Za-z]*)\.(h|cpp):')
if [ -n "$inner" ]; then
    echo "The text box's inner widget included outside the box (use editor/RichTextBox.h):"
    echo "$inner"
    status=1
fi

# Qt's insides hold only for the Qt we build with: one file reads the text document's, and
# the tests queue input as the window system does. Nothing else leans on them.
private=$(cd "$root" && grep -rnE '#[[:space:]]*include[[:space:]]*<(Qt[A-Za-z]*/)?(private|qpa)/' \
    src tests bench fuzz 2>/dev/null |
    grep -vE '^(src/editor/DocumentStorage\.cpp|tests/ui/DocumentFilesTest\.cpp):')
if [ -n "$private" ]; then
    echo "Qt's private headers included outside editor/DocumentStorage.cpp:"
    echo "$private"
    status=1
fi

exit $status
