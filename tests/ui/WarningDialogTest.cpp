/*
 * Checks the warning dialog by itself and then ShowWarning(), which brings it up unless the user
 * has switched that warning off. The dialog tests build a WarningDialog directly and measure its
 * controls against the design and against a long message. The ShowWarning tests put their own
 * runner in place of the real one; it records what the dialog shows and lets a replaceable answer
 * function act as the user. The choice is kept in the "Warnings" settings section, which is
 * emptied before each of those tests.
 */
#include "platform/WarningDialog.h"
#include "platform/CommonHelpers.h"
#include "platform/Twips.h"
#include "core/SettingsStore.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tarvane;

namespace {

// The control's caption fits in the control and the control in the dialog.
void ExpectWhole(const QWidget &dialog, const QWidget &control) {
    EXPECT_GE(control.width(), control.sizeHint().width()) << control.objectName().toStdString();
    EXPECT_GE(control.height(), control.sizeHint().height()) << control.objectName().toStdString();
    // geometry() is in the coordinates of the control's parent, so this comparison holds for
    // controls placed directly in the dialog.
    EXPECT_TRUE(dialog.rect().contains(control.geometry())) << control.objectName().toStdString();
}

TEST(WarningDialogTest, DesignLayout) {
    WarningDialog dialog;
    EXPECT_EQ(dialog.objectName(), "frmWarning");
    EXPECT_EQ(dialog.windowTitle(), "Warning Message");
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()); // fixed border
    // The design size is a lower limit, as the dialog may be larger than the design.
    EXPECT_GE(dialog.width(), TwipsToPixels(4050));
    EXPECT_GE(dialog.height(), TwipsToPixels(2520));

    EXPECT_EQ(dialog.iconLabel()->pos(), TwipsPoint(105, 210));
    EXPECT_FALSE(dialog.iconLabel()->pixmap().isNull());
    EXPECT_EQ(dialog.messageLabel()->objectName(), "lblWarning");
    EXPECT_EQ(dialog.messageLabel()->geometry(), TwipsRect(735, 210, 3165, 1380));
    EXPECT_TRUE(dialog.messageLabel()->wordWrap());
    EXPECT_EQ(dialog.disableBox()->objectName(), "chkDisable");
    EXPECT_EQ(dialog.disableBox()->text(), "Disable this prompt");
    EXPECT_EQ(dialog.disableBox()->pos(), TwipsPoint(315, 1680));
    EXPECT_FALSE(dialog.disableBox()->isChecked());
    EXPECT_EQ(dialog.okButton()->objectName(), "cmdOk");
    EXPECT_EQ(dialog.okButton()->text(), "&Ok");
    EXPECT_TRUE(dialog.okButton()->isDefault());
    EXPECT_EQ(dialog.okButton()->pos(), TwipsPoint(1365, 2100));
    EXPECT_GE(dialog.okButton()->width(), TwipsToPixels(1170));
    ExpectWhole(dialog, *dialog.disableBox());
    ExpectWhole(dialog, *dialog.okButton());
}

TEST(WarningDialogTest, LongMessageGrowsTheDialogInsteadOfCuttingIt) {
    WarningDialog dialog;
    const QSize designSize = dialog.size();
    QString message;
    // Twenty repeats make 1160 characters, far more than the label holds at its design height.
    for (int i = 0; i < 20; ++i)
        message += QStringLiteral("This document is large and colouring its tags takes time. ");
    dialog.setWarning(message, "Large Document", "TurnOffColor");
    EXPECT_EQ(dialog.windowTitle(), "Large Document");
    EXPECT_EQ(dialog.settingName(), "TurnOffColor");
    EXPECT_EQ(dialog.messageLabel()->text(), message);

    const QLabel *label = dialog.messageLabel();
    // For a label that wraps its text, heightForWidth() tells the height the whole text takes at
    // the present width.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_GT(dialog.height(), designSize.height());
    // QRect::bottom() is the last row inside the label, so a box that starts right below it
    // passes.
    EXPECT_GE(dialog.disableBox()->y(), label->geometry().bottom());
    EXPECT_GT(dialog.okButton()->y(), dialog.disableBox()->y());
    ExpectWhole(dialog, *dialog.disableBox());
    ExpectWhole(dialog, *dialog.okButton());

    // A picture of the dialog for a person to look at, when asked for.
    const QString shots = qEnvironmentVariable("TARVANE_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        // A new dialog is used for the short message, because the other one has already grown.
        WarningDialog plain;
        plain.setWarning("Automatic tag colouring slows down large documents.", "Warning",
                         "TurnOffColor");
        plain.grab().save(QDir(shots).filePath("warning-dialog.png"));
        dialog.grab().save(QDir(shots).filePath("warning-dialog-long.png"));
    }
}

// Answers the warning dialog in place of the user, and counts how often it came up.
class ShowWarningTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A "False" left by an earlier test would keep the dialog from coming up.
        DeleteSection("Warnings");
        // The runner holds a pointer to this fixture, so TearDown() must put the previous one back
        // before the fixture is gone.
        previous = SetWarningDialogRunner([this](WarningDialog &dialog) {
            ++shown;
            // The texts are copied before the answer closes the dialog, so that tests can check
            // them after ShowWarning() has returned.
            title = dialog.windowTitle();
            message = dialog.messageLabel()->text();
            key = dialog.settingName();
            // show() returns at once, where exec() would wait for a user; the answer then acts on
            // the visible dialog.
            dialog.show();
            answer(dialog);
        });
    }
    void TearDown() override { SetWarningDialogRunner(previous); }

    static void TickAndOk(WarningDialog &dialog) {
        // The tick has to come before the click, because Ok is what stores the state of the box.
        dialog.disableBox()->setChecked(true);
        dialog.okButton()->click();
    }

    WarningDialogRunner previous;
    std::function<void(WarningDialog &)> answer = [](WarningDialog &d) { d.okButton()->click(); };
    int shown = 0;
    QString title, message, key;
};

TEST_F(ShowWarningTest, ShownWhenTheKeyIsMissing) {
    ShowWarning("Colouring is slow.", "Large Document", "TurnOffColor");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(title, "Large Document");
    EXPECT_EQ(message, "Colouring is slow.");
    EXPECT_EQ(key, "TurnOffColor");
    // Ok without the tick writes nothing and the warning keeps coming.
    EXPECT_EQ(ReadSetting("Warnings", "TurnOffColor", "missing"), "missing");
    ShowWarning("Colouring is slow.", "Large Document", "TurnOffColor");
    EXPECT_EQ(shown, 2);
}

TEST_F(ShowWarningTest, DisablingThePromptSilencesItUntilSetBackToTrue) {
    answer = TickAndOk;
    ShowWarning("Colouring is slow.", "Large Document", "TurnOffColor");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ReadSetting("Warnings", "TurnOffColor"), "False");

    // The key is found in any letter case, so the other spelling stays silent too and the count
    // remains 1.
    ShowWarning("Colouring is slow.", "Large Document", "turnoffcolor");
    EXPECT_EQ(shown, 1);

    WriteSetting("Warnings", "TurnOffColor", "True");
    ShowWarning("Colouring is slow.", "Large Document", "TurnOffColor");
    EXPECT_EQ(shown, 2);
}

TEST_F(ShowWarningTest, ClosingByTheFrameWritesNothing) {
    answer = [](WarningDialog &dialog) {
        // The box is ticked on purpose: the tick alone must not be stored when the dialog is
        // closed without Ok.
        dialog.disableBox()->setChecked(true);
        dialog.close();
    };
    ShowWarning("Colouring is slow.", "Large Document", "TurnOffColor");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ReadSetting("Warnings", "TurnOffColor", "missing"), "missing");
    answer = [](WarningDialog &dialog) { dialog.okButton()->click(); };
    ShowWarning("Colouring is slow.", "Large Document", "TurnOffColor");
    EXPECT_EQ(shown, 2);
}

TEST_F(ShowWarningTest, OtherKeysAreIndependent) {
    answer = TickAndOk;
    ShowWarning("a", "A", "FirstWarning");
    ShowWarning("b", "B", "SecondWarning");
    EXPECT_EQ(shown, 2);
    // The first key is still silent after the second was disabled, so the count stays at the two
    // dialogs shown before.
    ShowWarning("a", "A", "FirstWarning");
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(ReadSetting("Warnings", "SecondWarning"), "False");
}

} // namespace
