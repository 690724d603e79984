/*
 * Runs a table of single key presses against KeyLocks. Each row starts from a known pair of flags,
 * feeds one key with its modifiers and text to learn(), and reads both flags back. The two lock
 * keys flip their own flag, while letters and pad keys let a flag be worked out from what was
 * typed.
 */
#include "core/KeyLocks.h"

#include <gtest/gtest.h>

namespace tarvane {
namespace {

TEST(KeyLocks, LockKeysToggleAndTypedKeysTellTheState) {
    constexpr auto None = Qt::NoModifier;
    constexpr auto Shift = Qt::ShiftModifier;
    constexpr auto Pad = Qt::KeypadModifier;
    struct Case {
        const char *name;
        bool capsBefore, numBefore;
        int key;
        Qt::KeyboardModifiers modifiers;
        // The text gives Caps Lock away, since the key code is Key_A either way: without Shift "A"
        // means on and "a" off, with Shift the reverse.
        QString text;
        bool capsAfter, numAfter;
    };
    // Rows that tell nothing start from the flag a wrong guess would change: main Home begins with
    // Num Lock on, which pad Home would turn off, and main 7 with it off, which pad 7 would turn
    // on.
    const Case cases[] = {
        {"CapsLockTurnsOn", false, false, Qt::Key_CapsLock, None, "", true, false},
        {"CapsLockTurnsOff", true, true, Qt::Key_CapsLock, None, "", false, true},
        {"NumLockTurnsOn", false, false, Qt::Key_NumLock, None, "", false, true},
        {"NumLockTurnsOff", true, true, Qt::Key_NumLock, Pad, "", true, false},
        {"CapitalWithoutShiftMeansCaps", false, false, Qt::Key_A, None, "A", true, false},
        {"SmallWithShiftMeansCaps", false, false, Qt::Key_A, Shift, "a", true, false},
        {"SmallWithoutShiftMeansNoCaps", true, false, Qt::Key_A, None, "a", false, false},
        {"CapitalWithShiftMeansNoCaps", true, false, Qt::Key_A, Shift, "A", false, false},
        {"AccentedLettersTellToo", false, false, Qt::Key_Eacute, None, "É", true, false},
        {"DigitsTellNothingOfCaps", true, false, Qt::Key_1, None, "1", true, false},
        {"ControlKeysTellNothing", false, false, Qt::Key_A, Qt::ControlModifier, "\x01", false,
         false},
        {"PadDigitMeansNum", false, false, Qt::Key_7, Pad, "7", false, true},
        {"PadDecimalMeansNum", false, false, Qt::Key_Comma, Pad, ",", false, true},
        {"PadHomeMeansNoNum", false, true, Qt::Key_Home, Pad, "", false, false},
        {"PadDeleteMeansNoNum", false, true, Qt::Key_Delete, Pad, "", false, false},
        {"ShiftedPadKeysTellNothing", false, true, Qt::Key_Home, Pad | Shift, "", false, true},
        {"PadPlusTellsNothing", false, true, Qt::Key_Plus, Pad, "+", false, true},
        {"MainHomeTellsNothing", false, true, Qt::Key_Home, None, "", false, true},
        {"MainDigitTellsNothing", false, false, Qt::Key_7, None, "7", false, false},
    };
    for (const Case &c : cases) {
        // A fresh object for each row, so no flag carries over.
        KeyLocks locks{c.capsBefore, c.numBefore};
        locks.learn(c.key, c.modifiers, c.text);
        EXPECT_EQ(locks.capsLock, c.capsAfter) << c.name;
        EXPECT_EQ(locks.numLock, c.numAfter) << c.name;
    }
}

} // namespace
} // namespace tarvane
