#include "wizards/PageFields.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace tarvane {

PageFields AddPageFields(QGroupBox *box, const QString &titleCaption) {
    auto *form = new QFormLayout(box);
    const auto field = [box](const char *name) {
        auto *edit = new QLineEdit(box);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    PageFields fields{field("txtTitle"), field("txtDescription"), field("txtKeywords")};
    form->addRow(titleCaption, fields.title);
    form->addRow(QStringLiteral("Description:"), fields.description);
    form->addRow(QStringLiteral("Keywords:"), fields.keywords);
    return fields;
}

} // namespace tarvane
