#pragma once
// The numbered table of document windows. Slot 0 exists and is never used; a closed
// window's slot is reused by the next new window.

#include <QPointer>
#include <QVector>

namespace tarvane {

class DocumentWindow;

struct DocumentState {
    bool Deleted = false; // the slot is free: its window was closed
    bool Dirty = false;   // the text has changes that are not saved
};

class DocumentTable {
public:
    DocumentTable();

    // Empties the table (the main frame does this when it loads).
    void clear();
    // A slot that is now in use and holds no open window: the first free one, else a new one.
    int AllocateDocumentSlot();
    // True when at least one slot is in use.
    bool AnyDocumentOpen() const;

    int lastSlot() const { return static_cast<int>(states_.size()) - 1; }
    bool isValid(int slot) const { return slot >= 1 && slot <= lastSlot(); }
    DocumentState &state(int slot) { return states_[slot]; }
    const DocumentState &state(int slot) const { return states_[slot]; }
    DocumentWindow *window(int slot) const;
    void setWindow(int slot, DocumentWindow *window);
    // The windows of the slots in use, by slot number.
    QVector<DocumentWindow *> openWindows() const;

private:
    QVector<QPointer<DocumentWindow>> slots_;
    QVector<DocumentState> states_;
};

} // namespace tarvane
