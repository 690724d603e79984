#pragma once
// The numbered table of document windows. Slot 0 exists and is never used; a closed
// window's slot is reused by the next new window.

#include <QObject>
#include <QPointer>
#include <QVector>

namespace tarvane {

class DocumentWindow;

struct DocumentState {
    bool Deleted = false; // the slot is free: its window was closed
};

class DocumentTable : public QObject {
    Q_OBJECT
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
    // The window of the slot is closing: it counts as open no more and its slot is free.
    void release(int slot);
    // The windows of the slots in use, by slot number.
    QVector<DocumentWindow *> openWindows() const;
    // The open windows whose document is the file at path (as its caption names it).
    QVector<DocumentWindow *> windowsHolding(const QString &path) const;

signals:
    // A window joined the table or left it (or the table was emptied).
    void openWindowsChanged();

private:
    QVector<QPointer<DocumentWindow>> slots_;
    QVector<DocumentState> states_;
};

} // namespace tarvane
