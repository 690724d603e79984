#pragma once
// The find dialog `frmFind`: finds and changes text in whichever document window is active
// at each click. It stays on top without blocking the windows; the caption of "&Find"
// ("&Find" or "&Find Next") is its only state.

#include "platform/FormTable.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tarvane {

class RichTextBox;

class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(QWidget *parent = nullptr);

    // Searches the box from start; a hit selects the text found. Reports a miss.
    bool FindInDocument(RichTextBox *box, const QString &text, int start, bool matchCase,
                        bool wholeWord);
    // Replaces every occurrence as one undo step and reports how many.
    int ChangeAllInDocument(RichTextBox *box, const QString &findText, const QString &changeText,
                            bool matchCase, bool wholeWord);
    void UpdateChangeButton();
    void UpdateChangeAllButton();

    QLineEdit *txtFind() const { return txtFind_; }
    QLineEdit *txtChange() const { return txtChange_; }
    QCheckBox *chkWhole() const { return chkWhole_; }
    QCheckBox *chkCase() const { return chkCase_; }
    QPushButton *cmdFind() const { return cmdFind_; }
    QPushButton *cmdChange() const { return cmdChange_; }
    QPushButton *cmdChangeAll() const { return cmdChangeAll_; }
    QPushButton *cmdClose() const { return cmdClose_; }

private:
    void buildControls();
    void load();
    void onFindChanged();
    void onFind();
    void onChange();
    void onChangeAll();
    bool findNextState() const;

    Form form_;
    QLineEdit *txtFind_;
    QLineEdit *txtChange_;
    QCheckBox *chkWhole_;
    QCheckBox *chkCase_;
    QPushButton *cmdFind_;
    QPushButton *cmdChange_;
    QPushButton *cmdChangeAll_;
    QPushButton *cmdHelp_;
    QPushButton *cmdClose_;
};

// Opens the dialog, or brings the open one forward (its texts stay).
FindDialog *ShowFindDialog();
// The open dialog, or null.
FindDialog *OpenFindDialog();

} // namespace tarvane
