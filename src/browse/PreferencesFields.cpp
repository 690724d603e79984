/*
 * Builds form rows for the preferences pages to put into their own tables; no widget is made until
 * such a table is built.
 */
#include "browse/PreferencesFields.h"

#include <QColor>
#include <QPalette>
#include <QPlainTextEdit>

namespace tarvane {

FormTable PreferencesFrameRows(const QString &column, const QString &frame, const QString &title) {
    return {
        {FormKind::Column, column, {}, InOrder()},
        {FormKind::Frame, frame, title, InOrder(), column},
        {FormKind::Stretch, {}, {}, InOrder(), column},
    };
}

// The lambda copies the text, because it runs after this function has returned and the reference
// may no longer be valid.
FormRow PreferencesExplanationRow(const QString &name, const QString &text, FormPlace place,
                                  const QString &in) {
    FormRow row{FormKind::Custom, name, {}, place, in};
    row.make = [text](QWidget *parent) -> QWidget * {
        auto *box = new QPlainTextEdit(parent);
        box->setReadOnly(true);
        box->setPlainText(text + QLatin1Char('\n'));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        QPalette grey = box->palette();
        grey.setColor(QPalette::Base, QColor(192, 192, 192));
        box->setPalette(grey);
        // Room for about six lines; longer text is reached with the scroll bar that is kept
        // visible.
        box->setFixedHeight(box->fontMetrics().lineSpacing() * 6);
        return box;
    };
    return row;
}

} // namespace tarvane
