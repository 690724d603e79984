/*
 * Turns a form table into live widgets in one pass over its rows. A row becomes a layout or a
 * control (or, for Stretch, just space) and is placed in the holder its `in` names. Layouts,
 * frames and pictures are then entered as holders themselves, so a row must come after the one it
 * sits in. Named objects are kept in the form for get(), and labels are tied to their buddies
 * after the pass.
 */
#include "platform/FormTable.h"

#include "platform/Twips.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace tarvane {

namespace {

// The empty caption is tested first because split would turn it into one empty item; "a\nb" gives
// the two items "a" and "b".
QStringList Items(const QString &caption) {
    return caption.isEmpty() ? QStringList() : caption.split(QLatin1Char('\n'));
}

QWidget *MakeControl(const FormRow &row, QWidget *parent) {
    switch (row.kind) {
    case FormKind::Label:
        return new QLabel(row.caption, parent);
    case FormKind::TextBox:
        return new QLineEdit(row.caption, parent);
    case FormKind::ComboBox:
    case FormKind::DropDownList: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(row.kind == FormKind::ComboBox);
        combo->addItems(Items(row.caption));
        return combo;
    }
    case FormKind::CheckBox:
        return new QCheckBox(row.caption, parent);
    case FormKind::OptionButton:
        return new QRadioButton(row.caption, parent);
    case FormKind::CommandButton: {
        auto *button = new QPushButton(row.caption, parent);
        button->setAutoDefault(false);
        return button;
    }
    case FormKind::Frame:
        return new QGroupBox(row.caption, parent);
    case FormKind::ListBox: {
        auto *list = new QListWidget(parent);
        list->addItems(Items(row.caption));
        return list;
    }
    case FormKind::ScrollBar:
        return new QScrollBar(Qt::Horizontal, parent);
    case FormKind::Picture: {
        auto *picture = new QLabel(row.caption, parent);
        picture->setFrameShape(QFrame::Box);
        return picture;
    }
    case FormKind::Custom:
        return row.make ? row.make(parent) : nullptr;
    default:
        return nullptr;
    }
}

// Null tells build that the row is no layout and has to go to MakeControl. The layout has no
// parent yet; it gets one when build puts it in its holder.
QLayout *MakeLayout(FormKind kind) {
    switch (kind) {
    case FormKind::Row:
        return new QHBoxLayout;
    case FormKind::Column:
        return new QVBoxLayout;
    case FormKind::Grid:
        return new QGridLayout;
    case FormKind::Fields:
        return new QFormLayout;
    default:
        return nullptr;
    }
}

// What a row sits in: a widget, or a layout and the widget that layout lays out.
struct Holder {
    // For a layout's entry this is the widget around that layout, which becomes the parent of the
    // controls in it.
    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
    QLabel *pendingLabel = nullptr; // of a Fields layout: waits for the field it names
};

} // namespace

void Form::build(QWidget *owner, const FormTable &table) {
    QHash<QString, Holder> holders;
    // The form itself goes by the empty name, so a frame, picture or layout that holds rows needs
    // a name of its own, or it would take over this entry.
    holders.insert(QString(), Holder{owner});
    QWidget *lastInTabOrder = nullptr;
    std::vector<std::pair<QLabel *, QString>> buddies;
    for (const FormRow &row : table) {
        Q_ASSERT_X(holders.contains(row.in), "Form::build", qPrintable(row.in));
        // A reference, because a pending label has to last until a later row. It points into the
        // hash, so it must not be used after an insert.
        Holder &holder = holders[row.in];
        const FormPlace &place = row.place;

        if (row.kind == FormKind::Stretch) {
            if (auto *box = qobject_cast<QBoxLayout *>(holder.layout))
                box->addStretch(place.a[0]);
            continue;
        }

        QLayout *layout = MakeLayout(row.kind);
        QWidget *widget = layout ? nullptr : MakeControl(row, holder.widget);
        QObject *made = layout ? static_cast<QObject *>(layout) : widget;
        if (!made) // a Custom row without its make function
            continue;
        if (!row.name.isEmpty()) {
            made->setObjectName(row.name);
            objects_.insert(row.name, made);
        }

        if (!holder.layout) {
            // Sits in a widget: a layout becomes its layout; a control takes its rectangle.
            if (layout)
                holder.widget->setLayout(layout);
            else if (place.by == FormPlace::By::Twips)
                widget->setGeometry(TwipsRect(place.a[0], place.a[1], place.a[2], place.a[3]));
        } else if (auto *grid = qobject_cast<QGridLayout *>(holder.layout)) {
            // Spans below 1 count as 1: a place made by InOrder() lands in cell 0, 0 and covers
            // just that cell.
            const int *a = place.a;
            if (layout)
                grid->addLayout(layout, a[0], a[1], qMax(1, a[2]), qMax(1, a[3]));
            else
                grid->addWidget(widget, a[0], a[1], qMax(1, a[2]), qMax(1, a[3]));
        } else if (auto *box = qobject_cast<QBoxLayout *>(holder.layout)) {
            if (layout)
                box->addLayout(layout, place.a[0]);
            else
                box->addWidget(widget, place.a[0]);
        } else if (auto *fields = qobject_cast<QFormLayout *>(holder.layout)) {
            auto *label = qobject_cast<QLabel *>(widget);
            // A label with a buddy is held back until the next row in this layout brings its
            // field, and the two make one line. A field with no label waiting is added with a null
            // one.
            if (label && !row.buddy.isEmpty()) {
                holder.pendingLabel = label;
            } else {
                if (layout)
                    fields->addRow(holder.pendingLabel, layout);
                else
                    fields->addRow(holder.pendingLabel, widget);
                holder.pendingLabel = nullptr;
            }
        }

        if (layout) {
            holders.insert(row.name, Holder{holder.widget, layout});
            continue;
        }
        if (!row.buddy.isEmpty()) {
            if (auto *label = qobject_cast<QLabel *>(widget))
                buddies.emplace_back(label, row.buddy);
        }
        if (row.kind == FormKind::Frame || row.kind == FormKind::Picture)
            holders.insert(row.name, Holder{widget});
        // The tab order is chained pair by pair. For a label followed by text boxes A and B only
        // the pair A, B is set, as the label takes no Tab focus.
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (lastInTabOrder)
                QWidget::setTabOrder(lastInTabOrder, widget);
            lastInTabOrder = widget;
        }
    }

    // A label may name a control of a later row.
    for (const auto &[label, buddy] : buddies)
        label->setBuddy(get<QWidget>(buddy));
}

} // namespace tarvane
