/*
 * Keeps two parallel lists, a window pointer and a state for each slot number, which grow
 * together. AllocateDocumentSlot takes a slot, setWindow gives it its window, and release only
 * marks it free, leaving the pointer where it is. The loops start at 1, since slot 0 is never
 * marked Deleted and would count as an open document.
 */
#include "editor/DocumentTable.h"

#include "editor/Document.h"
#include "editor/DocumentWindow.h"

namespace tarvane {

DocumentTable::DocumentTable() {
    clear();
}

void DocumentTable::clear() {
    // With slot 0 alone in both lists, lastSlot() is 0 and isValid refuses every number.
    slots_ = {nullptr};
    states_ = {DocumentState{}};
    emit openWindowsChanged();
}

int DocumentTable::AllocateDocumentSlot() {
    for (int n = 1; n <= lastSlot(); ++n) {
        if (states_[n].Deleted) {
            states_[n].Deleted = false;
            return n;
        }
    }
    slots_.append(nullptr);
    states_.append(DocumentState{});
    return lastSlot();
}

bool DocumentTable::AnyDocumentOpen() const {
    for (int n = 1; n <= lastSlot(); ++n) {
        if (!states_[n].Deleted)
            return true;
    }
    return false;
}

DocumentWindow *DocumentTable::window(int slot) const {
    return isValid(slot) ? slots_[slot].data() : nullptr;
}

void DocumentTable::setWindow(int slot, DocumentWindow *window) {
    if (!isValid(slot))
        return;
    slots_[slot] = window;
    emit openWindowsChanged();
}

void DocumentTable::release(int slot) {
    if (!isValid(slot) || states_[slot].Deleted)
        return;
    states_[slot].Deleted = true;
    emit openWindowsChanged();
}

QVector<DocumentWindow *> DocumentTable::openWindows() const {
    QVector<DocumentWindow *> windows;
    for (int n = 1; n <= lastSlot(); ++n) {
        // A slot in use may have no window: setWindow has not run yet, or the window was
        // destroyed, which sets its QPointer to null.
        if (!states_[n].Deleted && slots_[n])
            windows.append(slots_[n].data());
    }
    return windows;
}

QVector<DocumentWindow *> DocumentTable::windowsHolding(const QString &path) const {
    QVector<DocumentWindow *> holding;
    if (path.isEmpty())
        return holding;
    for (DocumentWindow *window : openWindows()) {
        if (window->document()->filePath() == path)
            holding.append(window);
    }
    return holding;
}

} // namespace tarvane
