#pragma once
// A document window: the view of one Document, a text box filling the window, its own menu
// bar (shown in the main frame while the window is active) and its slot in the document
// table.

#include "editor/MenuTable.h"

#include <QWidget>
#include <memory>

class QMdiSubWindow;

namespace tarvane {

class Document;
class RichTextBox;
struct DocumentState;

class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    explicit DocumentWindow(int slot, QWidget *parent = nullptr);
    ~DocumentWindow() override;

    Document *document() const { return document_.get(); }
    RichTextBox *txtHtml() const { return txtHtml_; }
    int slot() const { return slot_; } // the window's tag
    DocumentState &state() const;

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

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showCaption();
    void setBarChecks();
    void connectMenus();
    bool saveOnClose();

    std::unique_ptr<Document> document_; // outlives the box that shows it
    RichTextBox *txtHtml_;
    int slot_;
    bool closing_ = false;
    BuiltMenus menus_;
};

} // namespace tarvane
