#include "core/KeyLocks.h"

namespace tarvane {

namespace {

bool IsPadDigit(int key) {
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Period || key == Qt::Key_Comma;
}

// The keys the number pad gives instead of its digits while Num Lock is off.
bool IsPadMovingKey(int key) {
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Clear:
        return true;
    default:
        return false;
    }
}

} // namespace

void KeyLocks::learn(int key, Qt::KeyboardModifiers modifiers, const QString &text) {
    if (key == Qt::Key_CapsLock) {
        capsLock = !capsLock;
        return;
    }
    if (key == Qt::Key_NumLock) {
        numLock = !numLock;
        return;
    }
    const bool shift = modifiers & Qt::ShiftModifier;
    if (modifiers & Qt::KeypadModifier) {
        // Shift turns the number pad's keys the other way, so those presses tell nothing.
        if (!shift && IsPadDigit(key))
            numLock = true;
        else if (!shift && IsPadMovingKey(key))
            numLock = false;
        return;
    }
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    if (text.size() != 1 || !text[0].isLetter())
        return;
    const QChar c = text[0];
    if (c.toUpper() == c.toLower())
        return; // a letter without case
    capsLock = c.isUpper() != shift;
}

} // namespace tarvane
