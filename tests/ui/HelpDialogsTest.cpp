// Each dialog's help topic names the dialog's buttons, boxes, frames, pages and field labels
// as the real dialog shows them: a caption changed in a form table shows here until the
// topic follows.

#include "WizardFixture.h"

#include "platform/HelpIndex.h"
#include "project/ProjectManager.h"

#include "support/HelpTopics.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTextDocumentFragment>

namespace tarvane::test {
namespace {

// A caption as the help writes it: without the access key's "&".
QString Plain(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.simplified();
}

// The captions of the dialog that a user reads as names: buttons, tick boxes and option
// buttons, frames, pages, and the labels that name a field (they end in ":" or have a
// field of their own). Values shown in labels ("Default", "#000000") are no names.
QStringList Captions(QWidget &dialog) {
    QStringList captions;
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (!button->text().isEmpty())
            captions << Plain(button->text());
    for (QGroupBox *frame : dialog.findChildren<QGroupBox *>())
        captions << Plain(frame->title());
    for (QTabWidget *tabs : dialog.findChildren<QTabWidget *>())
        for (int page = 0; page < tabs->count(); ++page)
            captions << Plain(tabs->tabText(page));
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        const QString text = Plain(label->text());
        if (text.size() > 1 && (text.endsWith(u':') || label->buddy()))
            captions << text;
    }
    captions.removeAll(QString());
    captions.removeDuplicates();
    return captions;
}

class HelpDialogsTest : public WizardTest {
protected:
    // Opens the dialog of a command and checks its captions against the topic.
    void CheckCommand(const char *id, const QString &anchor) {
        SCOPED_TRACE(id);
        modal.PushReject([&](QDialog &dialog) { Check(dialog, anchor); });
        Trigger(id);
    }
    void Check(QWidget &dialog, const QString &anchor) {
        const QString topic = TopicText(html, anchor);
        ASSERT_FALSE(topic.isEmpty()) << anchor.toStdString();
        QStringList missing;
        for (const QString &caption : Captions(dialog))
            if (!topic.contains(caption))
                missing << caption;
        EXPECT_TRUE(missing.isEmpty()) << "the topic " << anchor.toStdString()
                                       << " does not name: "
                                       << missing.join(QStringLiteral(" | ")).toStdString();
        ++checked;
    }
    const QString html = ReadHelpFile();
    int checked = 0;
};

TEST_F(HelpDialogsTest, EachWizardsTopicNamesItsCaptions) {
    for (const WizardTopic &wizard : kWizardTopics)
        CheckCommand(wizard.command, QString::fromLatin1(wizard.anchor));
    EXPECT_EQ(checked, int(std::size(kWizardTopics)));
}

TEST_F(HelpDialogsTest, ThePreferencesAddBrowserAndFindTopicsNameTheirCaptions) {
    modal.PushReject([&](QDialog &preferences) {
        Check(preferences, QStringLiteral("preferences"));
        modal.PushReject([&](QDialog &add) { Check(add, QStringLiteral("add-browser")); });
        auto *tabs = preferences.findChild<QTabWidget *>();
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentIndex(3);
        Click(preferences, QStringLiteral("cmdAdd"));
    });
    Trigger("mnuOptionsPreferences");

    Trigger("mnuEditIndex8");
    QWidget *find = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmFind") && top->isVisible())
            find = top;
    ASSERT_NE(find, nullptr);
    Check(*find, QStringLiteral("find-change"));
    find->close();
    EXPECT_EQ(checked, 3);
}

TEST_F(HelpDialogsTest, TheProjectManagerAndItsCopyDialogNameTheirCaptions) {
    modal.PushReject([&](QDialog &dialog) {
        Check(dialog, QStringLiteral("project-manager"));
        auto &manager = static_cast<ProjectManagerDialog &>(dialog);
        manager.AddProjectFile(QDir(dir.path()).filePath(QStringLiteral("a.html")),
                               QStringLiteral("12/7/58 08:50 PM"));
        modal.PushReject([&](QDialog &copy) { Check(copy, QStringLiteral("directory-explorer")); });
        manager.CopyCommand();
    });
    Trigger("mnuToolsProject");
    EXPECT_EQ(checked, 2);
}

} // namespace
} // namespace tarvane::test
