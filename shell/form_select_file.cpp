/*
 * Provides the app's own modal file chooser: a drive combo, a folder list showing the current path
 * and its subfolders, a file list, and a name box. It talks to its callers only through the shared
 * Globals(). SelectFileTitle sets the heading and whether it works as a save. CurrentFile carries
 * the proposed name in and the chosen name out, cleared on cancel. SelectFileCreated records a
 * file the dialog created. ShowSelectFile first lets Seams::TakeFile answer and shows the dialog
 * only when it does not. Drives and lists are read again each time the dialog is shown or becomes
 * active.
 */
#include "form_select_file.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <cerrno>

#include "controls.h"
#include "file_errors.h"
#include "file_names.h"
#include "modal.h"
#include "my_msg_box.h"
#include "numbers.h"
#include "platform.h"
#include "seams.h"
#include "shell_state.h"
#include "text_files.h"
#include "widget_colors.h"

namespace tavolux::shell {

namespace {

// Colours in the Rgb form the widget colour helpers take; BgrToQColor turns the window colour into
// a QColor for the palette.
const int kWindowColor = Rgb(152, 161, 133);
const int kListBack = Rgb(255, 224, 192);
const int kListText = Rgb(128, 64, 64);

// The lists keep a few lines, the buttons their captions.
constexpr QSize kLeastSize(370, 350);

// Shown when creating a new file fails; ErrorReport appends the reason and the code.
const QString kCannotCreate = QStringLiteral("Il file indicato non può essere creato.\r\nErrore: ");

QFont TimesFont(double points, bool bold) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(TimesFont(11.25, true));
    SetForeColor(label, Rgb(0, 128, 0));
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    QPushButton* button = MakeCommandButton(parent, name, caption);
    button->setFont(TimesFont(14.25, true));
    return button;
}

QListWidget* MakeList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setFont(TimesFont(9.75, true));
    SetBackColor(list, kListBack);
    SetForeColor(list, kListText);
    return list;
}

// `head` followed by the reason and the system's number for it.
QString ErrorReport(const QString& head, int systemError) {
    // Ends with the number itself, so for an errno of 2 the text closes with "(Codice errore 2)".
    return head + FileErrorText(systemError) + QStringLiteral("\r\n(Codice errore ") +
           QString::number(systemError) + u')';
}

}  // namespace

// Builds the controls, places them with PlaceControls, wires the signals, fills them through
// Form_Load and then HoldToScreen. The delete button starts hidden and shows only after a file is
// picked.
FormSelectFile::FormSelectFile(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSelectFile"));
    setWindowTitle(QStringLiteral("Selezione file"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, BgrToQColor(kWindowColor));
    setPalette(palette);
    resize(640, 560);

    LabelTitolo = new QLabel(QStringLiteral("Save/Open"), this);
    LabelTitolo->setObjectName(QStringLiteral("LabelTitolo"));
    LabelTitolo->setFont(TimesFont(20.25, true));
    LabelTitolo->setAlignment(Qt::AlignCenter);
    LabelTitolo->setAutoFillBackground(true);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Posizione disco"));
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setFont(TimesFont(11.25, false));
    SetBackColor(Drive1, kListBack);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Posizione"));
    Dir1 = MakeList(this, "Dir1");
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Nome File"));
    File1 = MakeList(this, "File1");
    Label4 = MakeLabel(this, "Label4", QStringLiteral("Nome completo del file"));
    FileTesto = new QLineEdit(this);
    FileTesto->setObjectName(QStringLiteral("FileTesto"));
    FileTesto->setFont(TimesFont(11.25, true));
    SetBackColor(FileTesto, kListBack);
    DeleteFile = MakeButton(this, "DeleteFile", QStringLiteral("CANCELLA"));
    // Shown only after a click in the file list; clicks on folders, OK on a folder or a delete
    // hide it again.
    DeleteFile->hide();
    BTNAnnulla = MakeButton(this, "BTNAnnulla", QStringLiteral("ANNULLA"));
    BTNOK = MakeButton(this, "BTNOK", QStringLiteral("OK "));

    setMinimumSize(kLeastSize);
    PlaceControls();

    connect(Drive1, &QComboBox::currentIndexChanged, this,
            &FormSelectFile::FormSelectFile_Drive1_Change);
    connect(Dir1, &QListWidget::itemClicked, this, &FormSelectFile::FormSelectFile_Dir1_Click);
    connect(Dir1, &QListWidget::itemDoubleClicked, this,
            &FormSelectFile::FormSelectFile_Dir1_Change);
    connect(File1, &QListWidget::itemClicked, this, &FormSelectFile::FormSelectFile_File1_Click);
    connect(File1, &QListWidget::itemDoubleClicked, this,
            &FormSelectFile::FormSelectFile_File1_Click);
    connect(FileTesto, &QLineEdit::returnPressed, this,
            &FormSelectFile::FormSelectFile_BTNOK_Click);
    connect(BTNOK, &QPushButton::clicked, this, &FormSelectFile::FormSelectFile_BTNOK_Click);
    connect(BTNAnnulla, &QPushButton::clicked, this,
            &FormSelectFile::FormSelectFile_BTNAnnulla_Click);
    connect(DeleteFile, &QPushButton::clicked, this,
            &FormSelectFile::FormSelectFile_DeleteFile_Click);

    FormSelectFile_Form_Load();
    HoldToScreen(this);
}

// As designed at 640 x 560; in a smaller window (a small or scaled screen)
// the two lists give up the height and everything narrows, so the buttons
// always stand in the window.
void FormSelectFile::PlaceControls() {
    // At the designed 640 x 560: full 620, half 305, below 0, lists 270 and button 190, so the
    // buttons sit at x 10, 225 and 440 and the last ends at 630. At the least size of 370 x 350,
    // below is -210, so the lists shrink to 60 and the buttons move up to y 280 and end at 324,
    // inside the window.
    const int full = width() - 20, half = (full - 10) / 2, below = height() - 560;
    const int lists = 270 + below, button = (full - 50) / 3;
    LabelTitolo->setGeometry(10, 8, full, 40);
    Label3->setGeometry(10, 54, full, 20);
    Drive1->setGeometry(10, 76, full, 26);
    Label1->setGeometry(10, 110, half, 20);
    Label2->setGeometry(20 + half, 110, half, 20);
    Dir1->setGeometry(10, 132, half, lists);
    File1->setGeometry(20 + half, 132, half, lists);
    Label4->setGeometry(10, 410 + below, full, 20);
    FileTesto->setGeometry(10, 432 + below, full, 28);
    DeleteFile->setGeometry(10, 490 + below, button, 44);
    BTNAnnulla->setGeometry(35 + button, 490 + below, button, 44);
    BTNOK->setGeometry(60 + 2 * button, 490 + below, button, 44);
}

void FormSelectFile::resizeEvent(QResizeEvent* event) {
    PlaceControls();
    QDialog::resizeEvent(event);
}

void FormSelectFile::FormSelectFile_Form_Load() {
    ShellGlobals& g = Globals();
    // Title: save titles red on yellow, the others green on the window colour.
    LabelTitolo->setText(g.SelectFileTitle);
    // The title is the only sign of the mode: IsSaveTitle picks the colours here and enables the
    // name-length check in OK.
    bool save = IsSaveTitle(g.SelectFileTitle);
    SetForeColor(LabelTitolo, save ? Rgb(255, 0, 0) : Rgb(0, 255, 0));
    SetBackColor(LabelTitolo, save ? Rgb(255, 255, 0) : kWindowColor);

    ReadDrives();

    if (!g.CurrentFile.isEmpty()) {
        // The proposed file's folder opens when it exists; otherwise the current folder does, and
        // the name box still shows the proposed name.
        g.CurrentFile = CollapseDoubledSeparators(g.CurrentFile);
        QString folder = FolderPart(g.CurrentFile);
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::currentPath();
        folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        SelectDrive(DriveOf(folder, drives_));
        ShowFolders(folder);
        ShowFiles(folder);
        FileTesto->setText(g.CurrentFile);
        return;
    }
    QString start = QDir::currentPath();
    // With nothing proposed, the first default program folder holding at least one file is opened;
    // if none has a file, the current folder is used.
    for (const QString& folder : DefaultProgramFolders(QDir::homePath(), drives_)) {
        if (!QDir(folder).entryList(QDir::Files).isEmpty()) {
            start = folder;
            break;
        }
    }
    SelectDrive(DriveOf(start, drives_));
    ShowFolders(start);
    ShowFiles(start);
    FileTesto->clear();
}

void FormSelectFile::SelectDrive(const QString& drive) {
    // Blocked so that choosing a drive from code does not run Drive1_Change, which would reset the
    // lists to the drive's root. An unknown drive gives index -1, which leaves no drive shown.
    QSignalBlocker block(Drive1);
    Drive1->setCurrentIndex(static_cast<int>(drives_.indexOf(drive)));
}

void FormSelectFile::ShowFolders(const QString& folder) {
    dirPath_ = folder;
    Dir1->clear();
    // The open folder with the folders above it, each indented under its
    // parent, then the folders inside it one step further in: the user
    // always sees where the files are.
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int depth = 0;
    QListWidgetItem* current = nullptr;
    for (const QString& path : FolderChain(folder)) {
        // A root has no name part, so its full path is shown instead.
        QString name = NamePart(path).isEmpty() ? path : NamePart(path);
        // Each item holds its full path in UserRole, and the indent grows two spaces a level: a
        // chain of three paths gets 0, 2 and 4 spaces, and the subfolders then get 6.
        current = new QListWidgetItem(open, QString(depth * 2, u' ') + name, Dir1);
        current->setData(Qt::UserRole, path);
        ++depth;
    }
    for (const QFileInfo& sub :
         QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, u' ') + sub.fileName(), Dir1);
        item->setData(Qt::UserRole, sub.absoluteFilePath());
    }
    // The last item of the chain is made current, marking the folder shown.
    if (current) Dir1->setCurrentItem(current);
}

void FormSelectFile::ShowFiles(const QString& folder) {
    filesFolder_ = folder;
    File1->clear();
    // Every regular file is listed by name with no filter; folders appear only in the folder list.
    File1->addItems(QDir(folder).entryList(QDir::Files, QDir::Name));
}

void FormSelectFile::ReadDrives() {
    drives_ = ListDrives();
    QSignalBlocker block(Drive1);
    Drive1->clear();
    Drive1->addItems(drives_);
}

// filesFolder_ is refreshed apart from dirPath_, because a single click on a folder shows its
// files without moving the folder list.
void FormSelectFile::RefreshLists() {
    ReadDrives();
    SelectDrive(DriveOf(dirPath_, drives_));
    ShowFolders(dirPath_);
    ShowFiles(filesFolder_);
}

void FormSelectFile::showEvent(QShowEvent* event) {
    RefreshLists();
    QDialog::showEvent(event);
}

// What was saved, created or removed meanwhile, even by another program,
// shows each time the dialog becomes the active window again.
bool FormSelectFile::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) RefreshLists();
    return QDialog::event(event);
}

void FormSelectFile::EnterFolder(const QString& folder) {
    SelectDrive(DriveOf(folder, drives_));
    ShowFolders(folder);
    ShowFiles(folder);
    FileTesto->setText(folder);
}

// A negative or out-of-range index, as when the combo is cleared, does nothing.
void FormSelectFile::FormSelectFile_Drive1_Change(int index) {
    if (index < 0 || index >= drives_.size()) return;
    QString root = drives_[index];
    QDir dir(root);
    // A drive that is missing or unreadable leaves both lists on the previous folder and clears
    // the name box.
    if (!dir.exists() || !dir.isReadable()) {
        FileTesto->clear();
        ShowMessage(QStringLiteral("Unità non pronta: ") + root);
        return;
    }
    ShowFolders(root);
    ShowFiles(root);
    FileTesto->setText(root);
}

// A single click only shows the folder's files and puts its path in the name box; a double click
// enters it and rebuilds the folder list.
void FormSelectFile::FormSelectFile_Dir1_Click(QListWidgetItem* item) {
    if (!item) return;
    DeleteFile->hide();
    QString folder = item->data(Qt::UserRole).toString();
    ShowFiles(folder);
    FileTesto->setText(folder);
}

void FormSelectFile::FormSelectFile_Dir1_Change(QListWidgetItem* item) {
    if (!item) return;
    EnterFolder(item->data(Qt::UserRole).toString());
}

void FormSelectFile::FormSelectFile_File1_Click(QListWidgetItem* item) {
    if (!item) return;
    DeleteFile->show();
    // The name box gets the full path, joined to the folder whose files are listed.
    FileTesto->setText(JoinPath(filesFolder_, item->text()));
}

QString FormSelectFile::ValidateChosenName() {
    // An empty validated name ends here with an empty result, which OK then hands back as the
    // chosen name.
    QString name = ValidateFileName(FileTesto->text(), filesFolder_, drives_);
    if (name.isEmpty()) return QString();
    if (RegularFileExists(name)) return name;
    if (!AskYesNo(this, QStringLiteral("Il file indicato non esiste. Deve essere creato?"))) {
        return QString();
    }
    // Create only what is not there: an existing name (a folder, or a file
    // that appeared meanwhile) is never emptied.
    QFile file(name);
    // errno is reset so SystemErrorOf sees only this open's error.
    errno = 0;
    // NewOnly fails on any existing name, so a folder or a file that appeared after the check is
    // never emptied.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        ShowMessage(ErrorReport(kCannotCreate, SystemErrorOf(file, errno)));
        return QString();
    }
    file.close();
    // Set only when this dialog made the file; ShowSelectFile clears it before each use.
    Globals().SelectFileCreated = name;
    return name;
}

void FormSelectFile::FormSelectFile_BTNOK_Click() {
    // A folder is no file to open or save: the dialog opens it instead.
    const QString typed = ValidateFileName(FileTesto->text(), filesFolder_, drives_);
    if (!typed.isEmpty() && QFileInfo(typed).isDir()) {
        DeleteFile->hide();
        EnterFolder(QDir::cleanPath(QFileInfo(typed).absoluteFilePath()));
        return;
    }
    // A name a save cannot write is refused before anything is made; the
    // dialog stays open for a shorter one.
    if (!typed.isEmpty() && IsSaveTitle(Globals().SelectFileTitle) && NameTooLongToSave(typed)) {
        ShowMessage(ErrorReport(
            QStringLiteral("Il file indicato non può essere salvato.\r\nErrore: "), ENAMETOOLONG));
        return;
    }
    // An empty result, such as a declined create, still accepts the dialog and leaves CurrentFile
    // empty, as a cancel does.
    QString name = ValidateChosenName();
    FileTesto->setText(name);
    Globals().CurrentFile = name.trimmed();
    accept();
}

void FormSelectFile::FormSelectFile_BTNAnnulla_Click() {
    // QDialog::reject is named explicitly because this class's reject calls this handler; calling
    // reject here would loop.
    Globals().CurrentFile.clear();
    QDialog::reject();
}

// Escape and the window's close button come here too, so every way out without OK clears
// CurrentFile.
void FormSelectFile::reject() {
    FormSelectFile_BTNAnnulla_Click();
}

void FormSelectFile::FormSelectFile_DeleteFile_Click() {
    QString name = FileTesto->text().trimmed();
    if (name.isEmpty()) return;
    name = CollapseFirstDoubledSeparator(name);
    FileTesto->setText(name);
    // A drive root is never deleted: the chosen name is cleared and the dialog stays as it was.
    if (IsDriveRoot(name, drives_)) {
        Globals().CurrentFile.clear();
        return;
    }
    // A name that is not a regular file, such as a folder or a missing file, is skipped without a
    // message.
    if (!RegularFileExists(name)) return;
    // The confirmation defaults to No, so pressing Enter deletes nothing.
    if (!AskYesNo(this,
                  QStringLiteral("\r\nCANCELLO IL FILE SELEZIONATO ?\r\n") + name +
                      QStringLiteral("\r\n"),
                  QString(), DefaultAnswer::No)) {
        return;
    }
    QFile file(name);
    errno = 0;
    if (!file.remove()) {
        ShowMessage(ErrorReport(QStringLiteral("Impossibile cancellare il file\r\n"),
                                SystemErrorOf(file, errno)));
        return;
    }
    // On success the file list is read again and the name box cleared, so the removed name cannot
    // be picked again.
    ShowFiles(filesFolder_);
    FileTesto->clear();
    DeleteFile->hide();
}

void ShowSelectFile(QWidget* parent) {
    ShellGlobals& g = Globals();
    g.SelectFileCreated.clear();
    QString chosen;
    // When Seams::TakeFile supplies an answer, it becomes CurrentFile and no dialog is shown.
    if (Seams::TakeFile(g.SelectFileTitle, g.CurrentFile, &chosen)) {
        g.CurrentFile = chosen;
        return;
    }
    FormSelectFile dialog(parent);
    RunModal(dialog);
}

}  // namespace tavolux::shell
