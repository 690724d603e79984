#pragma once
// A document window: one text box filling the window, its own menu bar (shown in the main
// frame while the window is active), its slot in the document table and the per-window
// state of the tag colouring.

#include "core/TextFile.h"
#include "editor/MenuTable.h"

#include <QWidget>

class QMdiSubWindow;

namespace tarvane {

class RichTextBox;
struct DocumentState;

class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    explicit DocumentWindow(int slot, QWidget *parent = nullptr);

    RichTextBox *txtHtml() const { return txtHtml_; }
    int slot() const { return slot_; } // the window's tag
    DocumentState &state() const;
    // Marks the text as changed since it was read or saved, or not (state().Dirty).
    void setDirty(bool dirty);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    // Whether the document has a file: its caption does not begin with "UNTITLED".
    bool HasFile() const;
    // The file's path, or "" for an untitled document.
    QString filePath() const { return HasFile() ? caption() : QString(); }

    QMdiSubWindow *subWindow() const;
    QList<QMenu *> menus() const { return menus_.menus; }
    QAction *action(const QString &id) const { return menus_.actions.value(id); }
    QMenu *menu(const QString &id) const { return menus_.submenus.value(id); }

    // The close question for a changed document; false keeps the window open.
    bool QueryClose();
    // Closes without asking again (after QueryClose agreed).
    void closeConfirmed();

    // Wraps long lines at the window's edge or not, as "Options"/"Word Wrap" says now.
    void ApplyWordWrap();

    // Per-window state of the automatic tag colouring.
    bool LineEdited = false;
    bool TextChanged = false;
    bool SkipNextClick = true;
    int ClickPosition = 0;

    // How the document's file is written: character set, byte-order mark, line ends.
    TextFileFormat format;

signals:
    // The mark of unsaved changes was set or cleared (setDirty).
    void dirtyChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setBarChecks();
    void connectMenus();
    bool saveOnClose();

    RichTextBox *txtHtml_;
    int slot_;
    QString caption_;
    bool closing_ = false;
    BuiltMenus menus_;
};

} // namespace tarvane
