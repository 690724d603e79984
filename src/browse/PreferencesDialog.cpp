#include "browse/PreferencesDialog.h"

#include "authoring/ColorWizard.h"
#include "browse/BrowserPreview.h"
#include "browse/GetBrowserDialog.h"
#include "core/BrowserEntry.h"
#include "core/ExtensionListRules.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "editor/ColoringState.h"
#include "editor/Colorize.h"
#include "editor/DocumentTable.h"
#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "platform/CommonDialog.h"
#include "platform/CommonHelpers.h"
#include "platform/MessageService.h"
#include "platform/ModalDialogRunner.h"
#include "platform/Twips.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarvane {

namespace {

QCheckBox *Check(const char *name, const char *caption, QWidget *parent) {
    auto *box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

// A page of the tab control holding one framed group.
QGroupBox *AddPage(QTabWidget *tabs, const QString &tab, const QString &frame) {
    auto *page = new QWidget(tabs);
    auto *layout = new QVBoxLayout(page);
    auto *group = new QGroupBox(frame, page);
    layout->addWidget(group);
    layout->addStretch();
    tabs->addTab(page, tab);
    return group;
}

// The grey read-only explanation at the head of a page.
QPlainTextEdit *Explanation(const char *name, const QString &text, QWidget *parent) {
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setReadOnly(true);
    box->setPlainText(text + QLatin1Char('\n'));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette grey = box->palette();
    grey.setColor(QPalette::Base, QColor(192, 192, 192));
    box->setPalette(grey);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 6);
    return box;
}

void FillExtensions(QListWidget *list, const QString &stored) {
    list->clear();
    list->addItems(SortedExtensions(SplitExtensionList(stored)));
}

QStringList Entries(const QListWidget *list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

} // namespace

PreferencesDialog::PreferencesDialog(PreferencesPage page, QWidget *parent)
    : QDialog(parent ? parent : DialogParent(), kDialogFlags) {
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(QStringLiteral("Preferences"));
    tabPreferences_ = new QTabWidget(this);
    tabPreferences_->setObjectName(QStringLiteral("tabPreferences"));
    tabPreferences_->setUsesScrollButtons(false); // all six tabs in view
    buildGeneralPage();
    buildPersonalPage();
    buildFilesPage();
    buildBrowsersPage();
    buildDateTimePage();
    buildTagsPage();

    auto *cmdHelp = DialogButton("&Help", "cmdHelp", this);
    auto *cmdOk = DialogButton("&Ok", "cmdOk", this);
    auto *cmdCancel = DialogButton("&Cancel", "cmdCancel", this); // Esc rejects too
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto *column = new QVBoxLayout(this);
    column->addWidget(tabPreferences_);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOk, &QPushButton::clicked, this, &PreferencesDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &PreferencesDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [] { ShowHelpTopic(QStringLiteral("Preferences Dialog Box")); });

    LoadPreferences();
    // The dialog's fixed size follows its contents. The pages' size hints give the room of
    // the largest page; but while the Files page, whose labels wrap, is the current one the
    // tab control would ask for that page's height at its width only, and the dialog would
    // shrink on that tab and grow again on the next. So the control keeps the larger room.
    ensurePolished();
    tabPreferences_->setMinimumHeight(tabPreferences_->sizeHint().height());
    tabPreferences_->setCurrentIndex(static_cast<int>(page));
    adjustSize();
    CenterOnMainWindow(this);
}

void PreferencesDialog::buildGeneralPage() {
    QGroupBox *frame =
        AddPage(tabPreferences_, QStringLiteral("General"), QStringLiteral("General Preferences"));
    auto *layout = new QVBoxLayout(frame);
    chkWordWrap_ = Check("chkWordWrap", "Word wrap", frame);
    chkUppercase_ = Check("chkUppercase", "Uppercase HTML tags", frame);
    chkPersonal_ = Check("chkPersonal", "Include personal information in signature", frame);
    chkShortNames_ = Check("chkShortNames", "Use short, 8 character, filenames", frame);
    chkStrip_ = Check("chkStrip", "Strip local file pathnames", frame);
    chkSub_ = Check("chkSub", "Substitute / for \\ in local pathnames", frame);
    chkSplash_ = Check("chkSplash", "Show splash screen on startup", frame);
    chkSelection_ = Check("chkSelection", "Show selection screen on startup", frame);
    chkDocTemp_ =
        Check("chkDocTemp", "Automatically insert page template into new documents", frame);
    for (QCheckBox *box : {chkWordWrap_, chkUppercase_, chkPersonal_, chkShortNames_, chkStrip_,
                           chkSub_, chkSplash_, chkSelection_, chkDocTemp_})
        layout->addWidget(box);
}

void PreferencesDialog::buildPersonalPage() {
    QGroupBox *frame = AddPage(tabPreferences_, QStringLiteral("Personal"),
                               QStringLiteral("Personal Information"));
    auto *grid = new QGridLayout(frame);
    // "you signature" and "labled" are the explanation's own wording.
    grid->addWidget(
        Explanation(
            "txtpersonal",
            QStringLiteral("This information will be used to construct you signature.  Your "
                           "signature will appear at the bottom of the document and frames "
                           "template.  If you do not want any personal information inserted into "
                           "your webpages automatically then uncheck the box labled \"Include "
                           "Personal Information in Signature.\""),
            frame),
        0, 0, 1, 2);
    const struct {
        const char *label;
        const char *name;
        QLineEdit **field;
    } fields[] = {{"Name:", "txtName", &txtName_},
                  {"Company Name:", "txtCompany", &txtCompany_},
                  {"E-Mail:", "txtEmail", &txtEmail_}};
    int row = 1;
    for (const auto &f : fields) {
        auto *label = new QLabel(QString::fromUtf8(f.label), frame);
        *f.field = new QLineEdit(frame);
        (*f.field)->setObjectName(QString::fromUtf8(f.name));
        label->setBuddy(*f.field);
        grid->addWidget(label, row, 0);
        grid->addWidget(*f.field, row, 1);
        ++row;
    }
}

void PreferencesDialog::buildFilesPage() {
    QGroupBox *frame =
        AddPage(tabPreferences_, QStringLiteral("Files"), QStringLiteral("Document Extensions"));
    auto *grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Default extension for new documents"), frame), 0, 0);
    txtDefaultExt_ = new QLineEdit(frame);
    txtDefaultExt_->setObjectName(QStringLiteral("txtDefaultExt"));
    grid->addWidget(txtDefaultExt_, 0, 1);

    const struct {
        const char *label, *list, *add, *remove, *example;
        QListWidget **widget;
    } lists[] = {
        {"Files with these extensions should be considered as Internet Documents.", "lstDoc",
         "cmdDocAdd", "cmdDocRemove", "e.g. HTML", &lstDoc_},
        {"Files with these extensions should be considered as Internet Files.", "lstFile",
         "cmdFilesAdd", "cmdFilesRemove", "e.g. JPEG", &lstFile_},
    };
    int row = 1;
    for (const auto &l : lists) {
        auto *label = new QLabel(QString::fromUtf8(l.label), frame);
        label->setWordWrap(true);
        grid->addWidget(label, row++, 0, 1, 2);
        QListWidget *list = new QListWidget(frame);
        list->setObjectName(QString::fromUtf8(l.list));
        list->setFixedHeight(list->fontMetrics().lineSpacing() * 5);
        *l.widget = list;
        auto *add = DialogButton("&Add...", l.add, frame);
        auto *remove = DialogButton("&Remove", l.remove, frame);
        auto *buttons = new QVBoxLayout;
        buttons->addWidget(add);
        buttons->addWidget(remove);
        buttons->addStretch();
        grid->addWidget(list, row, 0);
        grid->addLayout(buttons, row++, 1);
        const QString example = QString::fromUtf8(l.example);
        connect(add, &QPushButton::clicked, this,
                [this, list, example] { addExtension(list, example); });
        connect(remove, &QPushButton::clicked, this, [this, list] { removeExtension(list); });
    }
}

void PreferencesDialog::buildBrowsersPage() {
    QGroupBox *frame =
        AddPage(tabPreferences_, QStringLiteral("WWW Browsers"), QStringLiteral("WWW Browsers"));
    auto *layout = new QHBoxLayout(frame);
    listViewBrowsers_ = new QTreeWidget(frame);
    listViewBrowsers_->setObjectName(QStringLiteral("listViewBrowsers"));
    listViewBrowsers_->setRootIsDecorated(false);
    listViewBrowsers_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listViewBrowsers_->setHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Location"), QStringLiteral("Reload")});
    listViewBrowsers_->setColumnWidth(0, TwipsToPixels(1500));
    listViewBrowsers_->setColumnWidth(1, TwipsToPixels(2500));
    listViewBrowsers_->setMinimumWidth(TwipsToPixels(5200));
    // A click on a column heading sorts the rows by it once; later rows are not kept sorted.
    listViewBrowsers_->header()->setSectionsClickable(true);
    connect(listViewBrowsers_->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { listViewBrowsers_->sortItems(column, Qt::AscendingOrder); });
    auto *cmdAdd = DialogButton("Add...", "cmdAdd", frame);
    auto *cmdEdit = DialogButton("&Edit...", "cmdEdit", frame);
    auto *cmdRemove = DialogButton("&Remove...", "cmdRemove", frame);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdRemove);
    buttons->addStretch();
    layout->addWidget(listViewBrowsers_);
    layout->addLayout(buttons);
    connect(cmdAdd, &QPushButton::clicked, this, &PreferencesDialog::addBrowser);
    connect(cmdEdit, &QPushButton::clicked, this, &PreferencesDialog::editBrowsers);
    connect(cmdRemove, &QPushButton::clicked, this, &PreferencesDialog::removeBrowsers);
}

void PreferencesDialog::buildDateTimePage() {
    QGroupBox *frame = AddPage(tabPreferences_, QStringLiteral("Date/Time"),
                               QStringLiteral("Date/Time Preferences"));
    auto *layout = new QVBoxLayout(frame);
    // "availiable" is the explanation's own spelling.
    layout->addWidget(Explanation(
        "txtDate",
        QStringLiteral("This step allows you to set how you want the time and date to be "
                       "displayed when it is inserted into your documents.  Several settings "
                       "are availiable."),
        frame));
    chkDateOnly_ = Check("chkDateOnly", "Include Date Only (not time)", frame);
    layout->addWidget(chkDateOnly_);
    opt12hr_ = new QRadioButton(QStringLiteral("Use 12 hr Clock"), frame);
    opt12hr_->setObjectName(QStringLiteral("opt12hr"));
    opt24hr_ = new QRadioButton(QStringLiteral("Use 24 hr Clock"), frame);
    opt24hr_->setObjectName(QStringLiteral("opt24hr"));
    layout->addWidget(opt12hr_);
    layout->addWidget(opt24hr_);
    auto *formatRow = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("Format:"), frame);
    cboDateFormat_ = new QComboBox(frame);
    cboDateFormat_->setObjectName(QStringLiteral("cboDateFormat"));
    cboDateFormat_->setEditable(false);
    cboDateFormat_->addItems({QStringLiteral("Saturday, December 7,  1958 - 8:50 PM"),
                              QStringLiteral("12/7/58 - 8:50 PM"),
                              QStringLiteral("7-Dec-58 - 8:50 PM"),
                              QStringLiteral("December 58 - 8:50 PM")});
    label->setBuddy(cboDateFormat_);
    formatRow->addWidget(label);
    formatRow->addWidget(cboDateFormat_, 1);
    layout->addLayout(formatRow);
}

void PreferencesDialog::buildTagsPage() {
    auto *page = new QWidget(tabPreferences_);
    auto *layout = new QVBoxLayout(page);
    auto *options = new QGroupBox(QStringLiteral("Options"), page);
    auto *optionsLayout = new QVBoxLayout(options);
    optColor_ = new QRadioButton(QStringLiteral("Color HTML View"), options);
    optColor_->setObjectName(QStringLiteral("optColor"));
    optPlain_ = new QRadioButton(QStringLiteral("Plain View"), options);
    optPlain_->setObjectName(QStringLiteral("optPlain"));
    chkAutoUpdate_ = Check("chkAutoUpdate", "Automatically update HTML Tag Color", options);
    chkAutoOpen_ = Check("chkAutoOpen", "Auto Color HTML Tags when opening Document", options);
    for (QWidget *w :
         std::initializer_list<QWidget *>{optColor_, optPlain_, chkAutoUpdate_, chkAutoOpen_})
        optionsLayout->addWidget(w);
    connect(optColor_, &QRadioButton::clicked, this, [this] { setColorView(true); });
    connect(optPlain_, &QRadioButton::clicked, this, [this] { setColorView(false); });

    auto *colors = new QGroupBox(QStringLiteral("Colors"), page);
    auto *colorsLayout = new QHBoxLayout(colors);
    colorsLayout->addWidget(new QLabel(QStringLiteral("HTML Tag Color"), colors));
    lblTagColor_ = new QLabel(colors);
    lblTagColor_->setObjectName(QStringLiteral("lblTagColor"));
    lblTagColor_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblTagColor_->setFixedSize(TwipsToPixels(615), TwipsToPixels(315));
    lblTagColor_->setAutoFillBackground(true);
    colorsLayout->addWidget(lblTagColor_);
    auto *cmdGetColor = DialogButton("Get Color...", "cmdGetColor", colors);
    colorsLayout->addWidget(cmdGetColor);
    colorsLayout->addStretch();
    connect(cmdGetColor, &QPushButton::clicked, this, &PreferencesDialog::getColor);

    layout->addWidget(options);
    layout->addWidget(colors);
    layout->addStretch();
    tabPreferences_->addTab(page, QStringLiteral("HTML Tags"));
}

void PreferencesDialog::setColorView(bool colored) {
    optColor_->setChecked(colored);
    optPlain_->setChecked(!colored);
    chkAutoUpdate_->setEnabled(colored);
    chkAutoOpen_->setEnabled(colored);
}

void PreferencesDialog::LoadPreferences() {
    const SettingsStore &store = Settings();
    chkWordWrap_->setChecked(store.ReadSetting(setting::WordWrap));
    chkUppercase_->setChecked(store.ReadSetting(setting::Uppercase));
    chkPersonal_->setChecked(store.ReadSetting(setting::IncludePersonal));
    chkShortNames_->setChecked(store.ReadSetting(setting::ShortNames));
    chkStrip_->setChecked(store.ReadSetting(setting::StripPath));
    chkSub_->setChecked(store.ReadSetting(setting::SubSlash));
    chkSplash_->setChecked(store.ReadSetting(setting::ShowSplash));
    chkSelection_->setChecked(store.ReadSetting(setting::Selection));
    chkDocTemp_->setChecked(store.ReadSetting(setting::IncludeTemplate));

    txtName_->setText(store.ReadSetting(setting::PersonalName));
    txtCompany_->setText(store.ReadSetting(setting::PersonalCompany));
    txtEmail_->setText(store.ReadSetting(setting::PersonalEmail));

    txtDefaultExt_->setText(store.ReadSetting(setting::Ext));
    FillExtensions(lstDoc_, store.ReadSetting(setting::Documents));
    FillExtensions(lstFile_, store.ReadSetting(setting::Files));

    listViewBrowsers_->clear();
    for (const QString &entry : ReadBrowserEntries(store)) {
        if (!entry.isEmpty())
            AddBrowserListRow(listViewBrowsers_, ParseBrowserRow(entry));
    }

    chkDateOnly_->setChecked(store.ReadSetting(setting::DateOnly));
    const bool clock24 = store.ReadSetting(setting::Clock) != 0;
    opt24hr_->setChecked(clock24);
    opt12hr_->setChecked(!clock24);
    // Styles 0 to 2 have their own item; any other number is the fourth format.
    const int style = store.ReadSetting(setting::DateStyle);
    cboDateFormat_->setCurrentIndex(style >= 0 && style <= 2 ? style : 3);

    // The dialog shows the coloured view while the key is missing.
    setColorView(store.FindSetting(setting::ViewColor).value_or(true));
    chkAutoUpdate_->setChecked(store.ReadSetting(setting::AutoUpdate));
    chkAutoOpen_->setChecked(store.ReadSetting(setting::AutoOpen));
    showTagColor();
}

void PreferencesDialog::showTagColor() {
    const ColoringState &s = Coloring();
    QPalette palette = lblTagColor_->palette();
    palette.setColor(QPalette::Window, QColor(s.TagColorRed, s.TagColorGreen, s.TagColorBlue));
    lblTagColor_->setPalette(palette);
}

void PreferencesDialog::SavePreferences() {
    ColoringState &s = Coloring();
    s.AutoOpen = chkAutoOpen_->isChecked();
    s.AutoUpdate = chkAutoUpdate_->isChecked();
    s.ColoredView = optColor_->isChecked();
    if (DocumentWindow *active = ActiveDocument()) {
        if (QAction *colored = active->action(QStringLiteral("mnuViewColored")))
            colored->setChecked(s.ColoredView);
        if (QAction *plain = active->action(QStringLiteral("mnuViewPlain")))
            plain->setChecked(!s.ColoredView);
    }

    QList<BrowserRow> rows;
    for (int i = 0; i < listViewBrowsers_->topLevelItemCount(); ++i)
        rows << BrowserListRow(listViewBrowsers_->topLevelItem(i));
    const QString documents = JoinExtensionList(Entries(lstDoc_));
    const QString files = JoinExtensionList(Entries(lstFile_));
    const int dateStyle = cboDateFormat_->currentIndex();

    ChangeSettings([&](SettingsEdit &edit) {
        edit.WriteSetting(setting::Ext, txtDefaultExt_->text().toUpper());
        edit.WriteSetting(setting::Files, files);
        edit.WriteSetting(setting::Documents, documents);
        edit.WriteSetting(setting::PersonalName, txtName_->text());
        edit.WriteSetting(setting::PersonalEmail, txtEmail_->text());
        edit.WriteSetting(setting::PersonalCompany, txtCompany_->text());
        edit.WriteSetting(setting::DateStyle, dateStyle);
        edit.WriteSetting(setting::DateOnly, chkDateOnly_->isChecked());
        edit.WriteSetting(setting::Clock, opt24hr_->isChecked() ? 1 : 0);
        edit.WriteSetting(setting::IncludePersonal, chkPersonal_->isChecked());
        edit.WriteSetting(setting::Uppercase, chkUppercase_->isChecked());
        edit.WriteSetting(setting::ShowSplash, chkSplash_->isChecked());
        edit.WriteSetting(setting::WordWrap, chkWordWrap_->isChecked());
        edit.WriteSetting(setting::StripPath, chkStrip_->isChecked());
        edit.WriteSetting(setting::SubSlash, chkSub_->isChecked());
        edit.WriteSetting(setting::Selection, chkSelection_->isChecked());
        edit.WriteSetting(setting::IncludeTemplate, chkDocTemp_->isChecked());
        edit.WriteSetting(setting::ShortNames, chkShortNames_->isChecked());
        edit.WriteSetting(setting::ViewColor, s.ColoredView);
        edit.WriteSetting(setting::AutoUpdate, s.AutoUpdate);
        edit.WriteSetting(setting::AutoOpen, s.AutoOpen);
        edit.WriteSetting(setting::ViewRed, s.TagColorRed);
        edit.WriteSetting(setting::ViewGreen, s.TagColorGreen);
        edit.WriteSetting(setting::ViewBlue, s.TagColorBlue);
        WriteBrowserRows(edit, rows);
    });
}

void PreferencesDialog::accept() {
    SavePreferences();
    QDialog::accept();
}

void PreferencesDialog::done(int result) {
    QDialog::done(result);
    ApplyWordWrapToAll();
    LoadBrowserCombo();
}

void PreferencesDialog::addExtension(QListWidget *list, const QString &example) {
    // "extention" is the prompt's own spelling.
    const std::optional<QString> typed =
        Messages().InputBox(QStringLiteral("Enter a file extention.") + NewLine + NewLine + example,
                            QStringLiteral("File Extensions"));
    if (!typed)
        return;
    QStringList entries = Entries(list);
    if (!AddExtensionToList(entries, *typed))
        return;
    list->clear();
    list->addItems(entries);
}

void PreferencesDialog::removeExtension(QListWidget *list) {
    QStringList entries = Entries(list);
    if (RemoveExtensionFromList(entries, list->currentRow()))
        delete list->takeItem(list->currentRow());
}

void PreferencesDialog::addBrowser() {
    GetBrowserDialog dialog(listViewBrowsers_, this);
    ModalDialogs().Run(dialog);
}

void PreferencesDialog::editBrowsers() {
    // Each selected row, from the last to the first, in a dialog of its own.
    QList<QTreeWidgetItem *> selected;
    for (int i = 0; i < listViewBrowsers_->topLevelItemCount(); ++i) {
        if (listViewBrowsers_->topLevelItem(i)->isSelected())
            selected << listViewBrowsers_->topLevelItem(i);
    }
    for (qsizetype i = selected.size() - 1; i >= 0; --i) {
        GetBrowserDialog dialog(listViewBrowsers_, selected.at(i), this);
        ModalDialogs().Run(dialog);
    }
}

void PreferencesDialog::removeBrowsers() {
    for (int i = listViewBrowsers_->topLevelItemCount() - 1; i >= 0; --i) {
        if (listViewBrowsers_->topLevelItem(i)->isSelected())
            delete listViewBrowsers_->takeTopLevelItem(i);
    }
}

void PreferencesDialog::getColor() {
    const PickedColor picked = PickColor();
    if (picked.cancelled())
        return;
    ApplyTagColor(QColor(picked.red, picked.green, picked.blue));
    showTagColor();
}

void OpenPreferences(PreferencesPage page) {
    PreferencesDialog dialog(page);
    ModalDialogs().Run(dialog);
}

void ApplyWordWrapToAll() {
    for (DocumentWindow *window : Documents().openWindows())
        window->ApplyWordWrap();
}

void ApplyTagColor(const QColor &color) {
    ColoringState &s = Coloring();
    s.TagColorRed = color.red();
    s.TagColorGreen = color.green();
    s.TagColorBlue = color.blue();
    if (!s.ColoredView)
        return;
    for (DocumentWindow *window : Documents().openWindows())
        ColorizeBoxDocument(window->txtHtml());
}

} // namespace tarvane
