#pragma once
// Dialogs from tables. A form is a list of rows, one per control: its kind, object name,
// caption, place, the frame or layout it sits in and, for a label, the control it names.
// Form::build makes the widgets in row order, places them, sets the order of tabbing to the
// row order and keeps them by name, so a dialog holds its table, its rules and its apply.

#include <QHash>
#include <QLayout>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace tarvane {

enum class FormKind {
    // Controls.
    Label,         // QLabel; caption is its text
    TextBox,       // QLineEdit; caption is its starting text
    ComboBox,      // editable QComboBox; caption holds its items, one a line
    DropDownList,  // QComboBox that only lists; caption holds its items, one a line
    CheckBox,      // QCheckBox
    OptionButton,  // QRadioButton; the option buttons of one frame exclude each other
    CommandButton, // QPushButton that never becomes the default by taking the focus
    Frame,         // QGroupBox; caption is its title; rows may sit in it
    ListBox,       // QListWidget; caption holds its items, one a line
    ScrollBar,     // horizontal QScrollBar
    Picture,       // QLabel with a border, a drawing area; rows may sit in it
    Custom,        // a widget of the dialog's own, made by the row's make
    // Layouts, for the dialogs that are laid out rather than placed: they hold rows but are
    // no control. One sitting in a widget (the form, a frame, a picture) is that widget's
    // layout.
    Row,     // QHBoxLayout: its rows left to right in row order
    Column,  // QVBoxLayout: its rows top to bottom in row order
    Grid,    // QGridLayout: each row in its cell
    Fields,  // QFormLayout: a label (with its buddy) and then the field it names make a line
    Stretch, // empty stretching space in a row or column
};

// Where a row goes in what it sits in.
struct FormPlace {
    enum class By { Order, Twips, Cell };
    By by = By::Order;
    // Twips: left, top, width, height. Cell: row, column, row span, column span.
    // Order: a[0] is the stretch factor.
    int a[4] = {0, 0, 0, 0};
};

// A rectangle in twips in the widget the row sits in, as a design gives it.
inline FormPlace InTwips(int left, int top, int width, int height) {
    return {FormPlace::By::Twips, {left, top, width, height}};
}
// A cell of the grid the row sits in.
inline FormPlace InCell(int row, int column, int rowSpan = 1, int columnSpan = 1) {
    return {FormPlace::By::Cell, {row, column, rowSpan, columnSpan}};
}
// Next in the row, column or fields it sits in, with a stretch factor.
inline FormPlace InOrder(int stretch = 0) {
    return {FormPlace::By::Order, {stretch, 0, 0, 0}};
}

struct FormRow {
    FormKind kind;
    QString name;       // object name; empty for a label nothing refers to
    QString caption;    // text, title or items (see FormKind)
    FormPlace place;    // where it goes in `in`
    QString in = {};    // the frame, picture or layout it sits in; empty for the form itself
    QString buddy = {}; // a label's control: the focus goes there on the label's key
    std::function<QWidget *(QWidget *parent)> make = {}; // for Custom
};

using FormTable = std::vector<FormRow>;

class Form {
public:
    // Makes the table's widgets on owner (a dialog or a page) in row order.
    void build(QWidget *owner, const FormTable &table);

    // The control or layout of the row named name, as a T (null when there is none).
    template <class T> T *get(const QString &name) const {
        return qobject_cast<T *>(objects_.value(name));
    }

private:
    QHash<QString, QObject *> objects_;
};

} // namespace tarvane
