/*
 * Gives wizard tests a document window whose modal dialogs are answered by code. A test queues
 * scripts in modal and then triggers a menu action; the dialog that opens is handed to the next
 * script, which works its controls by object name. Scripts must therefore be queued before the
 * dialog they answer opens.
 */
#pragma once
// A document window with scripted modal dialogs and a scripted clock, for the Insert menu
// and the wizards.

#include "AuthoringFixture.h"

#include "platform/ScriptedClock.h"
#include "platform/ScriptedModalDialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace tarvane::test {

// Records what each code preview showed and closes it.
struct PreviewLog {
    QStringList captions, texts;
    DialogScript script() {
        // The script writes into this log, so the log has to outlive the dialog run.
        return [this](QDialog &dialog) {
            captions << dialog.windowTitle();
            auto *text = dialog.findChild<QPlainTextEdit *>("txtPreview");
            // A missing text box still adds an empty entry, which keeps captions and texts in
            // step.
            texts << (text ? text->toPlainText() : QString());
            EXPECT_TRUE(text && text->isReadOnly());
            QTest::keyClick(&dialog, Qt::Key_Escape);
        };
    }
};

class WizardTest : public AuthoringTest {
protected:
    void SetUp() override {
        AuthoringTest::SetUp();
        // A fixed time makes the dates in page signatures predictable.
        clock.now = QDateTime(QDate(1958, 12, 7), QTime(20, 50));
    }
    template <class T> static T *Child(QDialog &dialog, const QString &name) {
        // A missing child is reported as a failure and returned as null; the helpers below then do
        // nothing instead of crashing.
        T *child = dialog.findChild<T *>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    static void Click(QDialog &dialog, const QString &name) {
        if (QPushButton *button = Child<QPushButton>(dialog, name))
            button->click();
    }
    static void Type(QDialog &dialog, const QString &name, const QString &text) {
        if (QLineEdit *edit = Child<QLineEdit>(dialog, name))
            edit->setText(text);
    }
    static void TypeIn(QDialog &dialog, const QString &comboName, const QString &text) {
        if (QComboBox *combo = Child<QComboBox>(dialog, comboName))
            combo->setEditText(text);
    }
    void Trigger(const char *id) {
        QAction *action = window->action(QString::fromLatin1(id));
        ASSERT_NE(action, nullptr) << id;
        action->trigger();
    }

    ScriptedModalDialogs modal;
    // Declared after modal, and so destroyed before it: the runner is released while the dialogs
    // it refers to still exist. The clock pair below follows the same order.
    ScopedModalDialogRunner useModal{modal};
    ScriptedClock clock;
    ScopedClockService useClock{clock};
};

} // namespace tarvane::test
