#pragma once
// What the page and frame wizards share: the title, description and keywords of the page
// they make.

#include <QString>

class QGroupBox;
class QLineEdit;

namespace tarvane {

struct PageFields {
    QLineEdit *title = nullptr;       // "txtTitle"
    QLineEdit *description = nullptr; // "txtDescription"
    QLineEdit *keywords = nullptr;    // "txtKeywords"
};
// Lays the three fields out in box, the title's field captioned titleCaption.
PageFields AddPageFields(QGroupBox *box, const QString &titleCaption);

} // namespace tarvane
