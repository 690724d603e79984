#pragma once
// What the editor knows of the Caps Lock and Num Lock states, for the status bar.
//
// Qt has no portable way to read the lock states (on X11 its key modifiers do not carry
// them), so they are learnt from the key presses the editor sees: the lock keys themselves
// toggle them, a letter typed shows whether Caps Lock is on (its case against the Shift
// key), and a key of the number pad shows whether Num Lock is on (a digit or a moving key).
// Until a key has told, both count as off. Keys pressed while another program has the
// focus are not seen; the next telling key puts the state right.

#include <QString>
#include <Qt>

namespace tarvane {

struct KeyLocks {
    bool capsLock = false;
    bool numLock = false;

    // Learns from one key press: its key, its modifiers and the text it types.
    void learn(int key, Qt::KeyboardModifiers modifiers, const QString &text);
};

} // namespace tarvane
