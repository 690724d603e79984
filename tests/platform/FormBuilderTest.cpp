// Forms built from their tables: names, captions, places, buddies, frames and tab order.

#include "platform/FormTable.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace tarvane;

namespace {

// A placed form, as a design gives it in twips.
const FormTable kPlaced = {
    {FormKind::Label, "lblName", "&Name:", InTwips(105, 120, 900, 255), {}, "txtName"},
    {FormKind::TextBox, "txtName", "start", InTwips(1080, 105, 2400, 285)},
    {FormKind::Frame, "fraKind", "Kind", InTwips(105, 480, 3375, 1200)},
    {FormKind::OptionButton, "optOne", "&One", InTwips(120, 240, 1500, 255), "fraKind"},
    {FormKind::OptionButton, "optTwo", "&Two", InTwips(120, 600, 1500, 255), "fraKind"},
    {FormKind::CheckBox, "chkAll", "&All", InTwips(1800, 240, 1400, 255), "fraKind"},
    {FormKind::DropDownList, "cboSize", "Small\nLarge", InTwips(105, 1800, 1500, 315)},
    {FormKind::ComboBox, "cboPlace", "", InTwips(1700, 1800, 1500, 315)},
    {FormKind::ListBox, "lstItems", "a\nb\nc", InTwips(105, 2200, 1500, 900)},
    {FormKind::ScrollBar, "hsbSize", "", InTwips(1700, 2200, 1500, 255)},
    {FormKind::Picture, "picSample", "", InTwips(1700, 2500, 600, 600)},
    {FormKind::Custom,
     "fraLine",
     "",
     InTwips(2400, 2500, 900, 30),
     {},
     {},
     [](QWidget *parent) { return new QFrame(parent); }},
    {FormKind::CommandButton, "cmdOk", "&Ok", InTwips(1200, 3300, 1000, 330)},
    {FormKind::CommandButton, "cmdCancel", "&Cancel", InTwips(2300, 3300, 1000, 330)},
};

// findChild() searches the whole tree below the dialog, so controls inside frames are found too,
// and a child of the right name but another type counts as missing. The check is an EXPECT because
// an ASSERT cannot be used in a function that returns a value; after a failure the caller gets
// null.
template <class T> T *Named(QDialog &dialog, const char *name) {
    T *child = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Walks Qt's focus chain, which is a ring, from first until it comes round again, and lists the
// widgets the Tab key can stop at. first must not be null. Visibility is not looked at, so the
// dialog need not be shown.
QStringList TabOrder(QWidget *first) {
    QStringList names;
    QWidget *widget = first;
    do {
        // A combo box's own text box passes its focus to the combo box.
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
            names << widget->objectName();
        // Stepping before the test at the end lets first itself be listed and still stop the walk.
        widget = widget->nextInFocusChain();
    } while (widget && widget != first);
    return names;
}

TEST(FormBuilder, MakesEveryRowWithItsNameKindAndCaption) {
    QDialog dialog;
    Form form;
    form.build(&dialog, kPlaced);

    EXPECT_EQ(Named<QLabel>(dialog, "lblName")->text(), "&Name:");
    EXPECT_EQ(Named<QLineEdit>(dialog, "txtName")->text(), "start");
    EXPECT_EQ(Named<QGroupBox>(dialog, "fraKind")->title(), "Kind");
    EXPECT_EQ(Named<QRadioButton>(dialog, "optOne")->text(), "&One");
    EXPECT_EQ(Named<QCheckBox>(dialog, "chkAll")->text(), "&All");
    QComboBox *size = Named<QComboBox>(dialog, "cboSize");
    // Both kinds make a QComboBox. A DropDownList offers just its items, while a ComboBox also
    // takes typed text.
    EXPECT_FALSE(size->isEditable());
    // The text of a list row is its items, parted by line breaks: "Small\nLarge" makes two, with
    // "Large" at index 1. An empty text makes no items, not one empty item.
    EXPECT_EQ(size->count(), 2);
    EXPECT_EQ(size->itemText(1), "Large");
    QComboBox *place = Named<QComboBox>(dialog, "cboPlace");
    EXPECT_TRUE(place->isEditable());
    EXPECT_EQ(place->count(), 0);
    EXPECT_EQ(Named<QListWidget>(dialog, "lstItems")->count(), 3);
    EXPECT_EQ(Named<QScrollBar>(dialog, "hsbSize")->orientation(), Qt::Horizontal);
    // A picture is a QLabel with a box frame, so looking for labels by type finds pictures as
    // well.
    EXPECT_EQ(Named<QLabel>(dialog, "picSample")->frameShape(), QFrame::Box);
    // Comparing the meta-object asks for exactly QFrame. The lookup by type alone would also
    // accept a class derived from it, such as QLabel, and would not show that the row's own
    // function made the widget.
    EXPECT_EQ(Named<QFrame>(dialog, "fraLine")->metaObject(), &QFrame::staticMetaObject);
    QPushButton *ok = Named<QPushButton>(dialog, "cmdOk");
    EXPECT_EQ(ok->text(), "&Ok");
    // Qt turns autoDefault on for push buttons in a dialog, which lets Enter press whichever has
    // the focus. The builder has to turn it off.
    EXPECT_FALSE(ok->autoDefault());

    // The form finds each control by name as its own type, and nothing under a wrong type.
    EXPECT_EQ(form.get<QLineEdit>("txtName"), Named<QLineEdit>(dialog, "txtName"));
    EXPECT_EQ(form.get<QPushButton>("cmdCancel"), Named<QPushButton>(dialog, "cmdCancel"));
    // The name exists but belongs to a QLineEdit, so asking for a button gives null and not a
    // wrongly cast pointer.
    EXPECT_EQ(form.get<QPushButton>("txtName"), nullptr);
    EXPECT_EQ(form.get<QWidget>("nothing"), nullptr);
}

TEST(FormBuilder, PlacesRowsByTheirTwipsInTheirFrames) {
    QDialog dialog;
    Form form;
    form.build(&dialog, kPlaced);

    // The expected places go through the same conversion from twips, so the test holds at any
    // screen resolution.
    EXPECT_EQ(form.get<QWidget>("txtName")->geometry(), TwipsRect(1080, 105, 2400, 285));
    EXPECT_EQ(form.get<QWidget>("cmdCancel")->geometry(), TwipsRect(2300, 3300, 1000, 330));
    // A row in a frame is placed inside that frame.
    auto *frame = form.get<QGroupBox>("fraKind");
    EXPECT_EQ(form.get<QWidget>("optTwo")->parentWidget(), frame);
    // Geometry is relative to the parent: the button is at (120, 600) within the frame, and the
    // frame's own (105, 480) is not added.
    EXPECT_EQ(form.get<QWidget>("optTwo")->geometry(), TwipsRect(120, 600, 1500, 255));
    EXPECT_EQ(form.get<QWidget>("cboSize")->parentWidget(), &dialog);
    // A height of 30 twips is 1/48 inch, just 2 pixels at 96 dots to the inch, so a minimum size
    // forced on the widget would show here.
    EXPECT_EQ(form.get<QFrame>("fraLine")->geometry(), TwipsRect(2400, 2500, 900, 30));

    // The option buttons of one frame exclude each other.
    form.get<QRadioButton>("optOne")->setChecked(true);
    // Qt makes radio buttons exclusive among those with the same parent, so this depends on both
    // being children of the frame.
    form.get<QRadioButton>("optTwo")->setChecked(true);
    EXPECT_FALSE(form.get<QRadioButton>("optOne")->isChecked());
}

TEST(FormBuilder, LabelsNameTheirBuddies) {
    QDialog dialog;
    Form form;
    form.build(&dialog, kPlaced);
    // The label's row comes before that of the text box it names, so the builder can set the buddy
    // only once the later row has been made.
    EXPECT_EQ(form.get<QLabel>("lblName")->buddy(), form.get<QWidget>("txtName"));
    EXPECT_EQ(form.get<QLabel>("picSample")->buddy(), nullptr);
}

TEST(FormBuilder, TabsInRowOrder) {
    // Across frames, whatever the rectangles; labels and pictures take no focus.
    QDialog dialog;
    Form form;
    // The rectangles contradict the row order on purpose: the first row lies lowest, at 2000, and
    // the last one at 0. An order taken from positions would fail.
    form.build(&dialog,
               {
                   {FormKind::TextBox, "txtFirst", "", InTwips(0, 2000, 900, 285)},
                   {FormKind::Label, "lblNone", "", InTwips(0, 0, 900, 255)},
                   {FormKind::CommandButton, "cmdSecond", "", InTwips(0, 400, 900, 330)},
                   {FormKind::Frame, "fraThird", "", InTwips(0, 800, 900, 900)},
                   {FormKind::CheckBox, "chkFourth", "", InTwips(0, 0, 900, 255), "fraThird"},
                   {FormKind::Picture, "picNone", "", InTwips(0, 300, 900, 255), "fraThird"},
                   {FormKind::ComboBox, "cboFifth", "", InTwips(0, 0, 900, 315)},
               });
    // fraThird is missing because a plain group box takes no focus, though the check box in it
    // does. The editable combo box appears once, since its inner text box hands the focus on and
    // TabOrder() leaves it out.
    EXPECT_EQ(TabOrder(form.get<QWidget>("txtFirst")),
              (QStringList{"txtFirst", "cmdSecond", "chkFourth", "cboFifth"}));
}

TEST(FormBuilder, LaysOutRowsInRowsColumnsGridsAndFields) {
    QDialog dialog;
    Form form;
    // A row names the layout or frame that holds it, and that holder stands earlier in the table.
    // InOrder() adds the row after those before it, and InCell(0, 1, 1, 2) puts it in row 0,
    // column 1, one row high and two columns wide.
    form.build(&dialog, {
                            {FormKind::Column, "layForm", "", InOrder()},
                            {FormKind::Frame, "fraFields", "Fields", InOrder(), "layForm"},
                            {FormKind::Fields, "layFields", "", InOrder(), "fraFields"},
                            {FormKind::Label, "", "&Title:", InOrder(), "layFields", "txtTitle"},
                            {FormKind::TextBox, "txtTitle", "", InOrder(), "layFields"},
                            {FormKind::Grid, "layGrid", "", InOrder(), "layForm"},
                            {FormKind::Label, "lblA", "A", InCell(0, 0), "layGrid"},
                            {FormKind::ScrollBar, "hsbA", "", InCell(0, 1, 1, 2), "layGrid"},
                            {FormKind::Row, "layButtons", "", InOrder(), "layForm"},
                            {FormKind::CommandButton, "cmdHelp", "&Help", InOrder(), "layButtons"},
                            {FormKind::Stretch, "", "", InOrder(1), "layButtons"},
                            {FormKind::CommandButton, "cmdOk", "&Ok", InOrder(), "layButtons"},
                        });

    auto *column = form.get<QVBoxLayout>("layForm");
    ASSERT_NE(column, nullptr);
    // The layout that names no holder becomes the dialog's own layout.
    EXPECT_EQ(dialog.layout(), column);
    // Items stand in the column in table order, whether they are widgets or layouts, so the frame
    // is item 0 and the grid item 1.
    EXPECT_EQ(column->itemAt(0)->widget(), form.get<QWidget>("fraFields"));
    EXPECT_EQ(column->itemAt(1)->layout(), form.get<QGridLayout>("layGrid"));

    // A layout in a frame is the frame's layout; a fields line is the label and its field.
    auto *fields = form.get<QFormLayout>("layFields");
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(form.get<QWidget>("fraFields")->layout(), fields);
    EXPECT_EQ(fields->rowCount(), 1);
    // This label has an empty name in the table, so it cannot be looked up by name and is reached
    // through its place in the layout.
    auto *title = qobject_cast<QLabel *>(fields->itemAt(0, QFormLayout::LabelRole)->widget());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "&Title:");
    EXPECT_EQ(title->buddy(), form.get<QWidget>("txtTitle"));
    EXPECT_EQ(fields->itemAt(0, QFormLayout::FieldRole)->widget(), form.get<QWidget>("txtTitle"));
    // The row names a layout as its holder, but a widget's parent must be a widget: here it is the
    // frame that the layout belongs to.
    EXPECT_EQ(form.get<QWidget>("txtTitle")->parentWidget(), form.get<QWidget>("fraFields"));

    auto *grid = form.get<QGridLayout>("layGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->itemAtPosition(0, 0)->widget(), form.get<QWidget>("lblA"));
    // The scroll bar starts in column 1, so finding it in column 2 shows that its span of two
    // columns was kept.
    EXPECT_EQ(grid->itemAtPosition(0, 2)->widget(), form.get<QWidget>("hsbA"));
    // The grid lies in the column of the dialog and in no frame, so its widgets are children of
    // the dialog.
    EXPECT_EQ(form.get<QWidget>("hsbA")->parentWidget(), &dialog);

    auto *buttons = form.get<QHBoxLayout>("layButtons");
    ASSERT_NE(buttons, nullptr);
    // An ASSERT, since the lines below use items 0 to 2 without a check for null.
    ASSERT_EQ(buttons->count(), 3);
    EXPECT_EQ(buttons->itemAt(0)->widget(), form.get<QWidget>("cmdHelp"));
    EXPECT_NE(buttons->itemAt(1)->spacerItem(), nullptr);
    // The 1 of InOrder(1) becomes the stretch factor. The spacer takes the free width and pushes
    // cmdOk to the far end.
    EXPECT_EQ(buttons->stretch(1), 1);
    EXPECT_EQ(buttons->itemAt(2)->widget(), form.get<QWidget>("cmdOk"));

    // The order runs on through frames and layouts. The scroll bar is left out because it takes no
    // focus from the Tab key.
    EXPECT_EQ(TabOrder(form.get<QWidget>("txtTitle")),
              (QStringList{"txtTitle", "cmdHelp", "cmdOk"}));
}

} // namespace
