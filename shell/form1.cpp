/*
 * Builds and runs the editor's main window: a BASIC pane and an ASM pane, each with a column of
 * buttons and a clickable label, wired to translating, opening and saving files, layout, printing,
 * backups and the help windows. Most state lives in Globals(): the open file and a fingerprint of
 * its bytes, the unsaved-changes flag, the pane layout and the file the selection dialog created.
 * The constructor only makes and connects the controls. Form1_Form_Load must run next, to load
 * settings, paint, lay out, read the current file and offer text left by an earlier session.
 * Closing goes through Form1_Form_Unload, which may veto it.
 */
#include "form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>

#include "controls.h"
#include "equates.h"
#include "file_names.h"
#include "form3.h"
#include "form5.h"
#include "form6.h"
#include "form7.h"
#include "form8.h"
#include "form_select_file.h"
#include "help_windows.h"
#include "layout.h"
#include "modal.h"
#include "my_msg_box.h"
#include "numbers.h"
#include "platform.h"
#include "printing.h"
#include "recovery_file.h"
#include "shell_state.h"
#include "text_files.h"
#include "widget_colors.h"

// Q_INIT_RESOURCE may not be used inside a namespace, so it is wrapped here, outside
// tavolux::shell, for the constructor to call.
static void InitTavoluxResources() {
    Q_INIT_RESOURCE(tavolux);
}

namespace tavolux::shell {

namespace {

// Design values of the window's controls (&HBBGGRR colours, twips).
constexpr int kWindowBack = 0x80;
// Each pair is a pane's back and fore colour; the buttons and label of that pane's column take the
// same back colour.
constexpr int kBasicBack = 0xFFFFC0, kBasicFore = 0xC00000;
constexpr int kAsmBack = 0xE0E0E0, kAsmFore = 0x80;
constexpr int kPrintButton = 0x80FF80;
constexpr int kTestButton = 0xFFFF;
constexpr double kPaneFontSize = 14.25;
// Label2 is made shorter than a button; Label1 takes the button height.
constexpr double kButtonWidth = 1095, kButtonHeight = 405, kLabel2Height = 375;

const QString kTitleSave = QStringLiteral("Salvataggio File");
const QString kRecoverQuestion =
    QStringLiteral("Recuperare il testo non salvato della sessione precedente?");
const QString kChangedOnDiskQuestion =
    QStringLiteral("Il file è stato modificato da un altro programma. Sovrascriverlo?");

// Shared by the window and every button; MakeLabel and Command6 set their own fonts instead.
QFont WindowFont() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12);
    font.setBold(true);
    return font;
}

// A negative back leaves the button with the style's colour, as Command6 has. Qt::TabFocus keeps a
// mouse click from taking keyboard focus away from the pane being edited.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int back) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(WindowFont());
    button->resize(TwipsToPixels(kButtonWidth), TwipsToPixels(kButtonHeight));
    button->setFocusPolicy(Qt::TabFocus);
    if (back >= 0) SetBackColor(button, back);
    return button;
}

// The labels have no click signal; Form1::eventFilter turns a mouse release on them into a click,
// and the pointing cursor shows that they can be clicked.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int back,
                  double height) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(14.25);
    font.setBold(false);  // not the window's bold
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->resize(TwipsToPixels(kButtonWidth), TwipsToPixels(height));
    label->setCursor(Qt::PointingHandCursor);
    SetBackColor(label, back);
    return label;
}

// With no wrapping, one pane line is one program line. The scroll bar is always shown, so the text
// area keeps the same width whether the text is long or short.
QPlainTextEdit* MakePane(QWidget* parent, const char* name, int back, int fore) {
    auto* pane = new QPlainTextEdit(parent);
    pane->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(kPaneFontSize);
    pane->setFont(font);
    pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    KeepLinesPlain(pane);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetBackColor(pane, back);
    SetForeColor(pane, fore);
    return pane;
}

// Only a bold value of exactly 1 gives bold; 0 or any other value gives normal type. The size goes
// through ClampFontSize before use.
void PaintPane(QPlainTextEdit* pane, int back, int fore, double size, int bold) {
    SetBackColor(pane, back);
    SetForeColor(pane, fore);
    QFont font = pane->font();
    font.setPointSizeF(ClampFontSize(size));
    font.setBold(bold == 1);
    pane->setFont(font);
}

// Positions are kept in twips and converted only here.
void Place(QWidget* widget, double left, double top) {
    widget->move(TwipsToPixels(left), TwipsToPixels(top));
}

void Place(QWidget* widget, const TwipsRect& r) {
    widget->setGeometry(TwipsToPixels(r));
}

// Translator output arrives as UTF-8 in std::string. The explicit length means a NUL inside the
// text does not cut it short.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The program's icon, at every size it is made in: the same pictures as the
// menu entry's.
QIcon ProgramIcon() {
    // Walks the resource folder and its subfolders and adds each PNG as one size of the icon. If
    // there are no files, the icon stays empty.
    QIcon icon;
    QDirIterator it(QStringLiteral(":/tavolux/icon"), {QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) icon.addFile(it.next());
    return icon;
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    // This must come before ProgramIcon and Command6's icon, which read from these resources.
    InitTavoluxResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(ProgramIcon());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, BgrToQColor(kWindowBack));
    setPalette(palette);
    setFont(WindowFont());

    TextBasic = MakePane(this, "TextBasic", kBasicBack, kBasicFore);
    TextASM = MakePane(this, "TextASM", kAsmBack, kAsmFore);

    Label2 = MakeLabel(this, "Label2", QStringLiteral("BAS"), kBasicBack, kLabel2Height);
    Command2 = MakeButton(this, "Command2", QStringLiteral("Salva"), kBasicBack);
    Command3 = MakeButton(this, "Command3", QStringLiteral("Apri"), kBasicBack);
    Command4 = MakeButton(this, "Command4", QStringLiteral("Help"), kBasicBack);
    Command7 = MakeButton(this, "Command7", QStringLiteral("Clear"), kBasicBack);
    Command10 = MakeButton(this, "Command10", QStringLiteral("Esempi"), kBasicBack);
    ProgTMR0 = MakeButton(this, "ProgTMR0", QStringLiteral("Timer"), kBasicBack);
    Command14 = MakeButton(this, "Command14", QStringLiteral("BackUp"), kBasicBack);
    Command11 = MakeButton(this, "Command11", QStringLiteral("Stampa"), kPrintButton);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("ASM"), kAsmBack, kButtonHeight);
    Command5 = MakeButton(this, "Command5", QStringLiteral("Salva"), kAsmBack);
    Command8 = MakeButton(this, "Command8", QStringLiteral("Clear"), kAsmBack);
    Command9 = MakeButton(this, "Command9", QStringLiteral("Pic.Def"), kAsmBack);
    Command1 = MakeButton(this, "Command1", QStringLiteral("Translate"), kAsmBack);
    // The layout button shows only an icon, so it has no caption and keeps its default colour; its
    // tooltip names what it does.
    Command6 = MakeButton(this, "Command6", QString(), -1);
    QFont layoutFont = WindowFont();
    layoutFont.setPointSizeF(14.25);
    Command6->setFont(layoutFont);
    Command6->setIcon(QIcon(QStringLiteral(":/tavolux/layout_button.xpm")));
    Command6->setIconSize(QSize(74, 33));
    Command6->setToolTip(QStringLiteral("Disposizione dei riquadri"));
    Command12 = MakeButton(this, "Command12", QStringLiteral("Stampa"), kPrintButton);
    Command13 = MakeButton(this, "Command13", QStringLiteral("Test"), kTestButton);

    // Only the BASIC pane marks the text as unsaved. setPlainText also emits textChanged, so each
    // SetBasicText sets the flag; callers that load a file set it back to 0 afterwards.
    connect(TextBasic, &QPlainTextEdit::textChanged, this, &Form1::Form1_TextBasic_Change);
    // A QPlainTextEdit's mouse events reach its viewport, not the widget itself, so the filter
    // goes there.
    TextBasic->viewport()->installEventFilter(this);
    TextASM->viewport()->installEventFilter(this);
    Label1->installEventFilter(this);
    Label2->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, &Form1::Form1_Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Form1_Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Form1_Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Form1_Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Form1_Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::Form1_Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form1::Form1_Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Form1::Form1_Command9_Click);
    connect(Command11, &QPushButton::clicked, this, &Form1::Form1_Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &Form1::Form1_Command12_Click);
    connect(Command4, &QPushButton::clicked, this, &help::ShowHelpViewer);
    connect(Command10, &QPushButton::clicked, this, &Form1::Form1_Command10_Click);
    connect(ProgTMR0, &QPushButton::clicked, this, &Form1::Form1_ProgTMR0_Click);
    connect(Command13, &QPushButton::clicked, this, &Form1::Form1_Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &Form1::Form1_Command14_Click);

    // Registers this window and its two panes in the shared state.
    Globals().MainWindow = this;
    Globals().PanesToDim = {TextBasic, TextASM};
}

Form1::~Form1() = default;

// Reads the colours and point size a pane has now; Form1_Form_Load uses this to capture the design
// look before the settings file overrides it.
PaneLook Form1::LookOf(const QPlainTextEdit* pane) const {
    return PaneLook{ForeColor(pane), BackColor(pane), pane->font().pointSizeF()};
}

// Order matters: the design look is read before LoadSettings, the settings are applied before the
// layout, and recovered text is offered last, so it can replace a file loaded here.
void Form1::Form1_Form_Load(const QStringList& arguments) {
    ShellGlobals& g = Globals();
    g.VersionDate = QStringLiteral("18 Novembre 2015");
    g.UpdateNote1 = QStringLiteral("Aggiornamento del ") + g.VersionDate;
    g.UpdateNote2 = QStringLiteral("Migliorato l'algoritmo per");
    g.UpdateNote3 = QStringLiteral("lo swaping tra bit e");
    g.UpdateNote4 = QStringLiteral("variabili byte.");
    g.UpdateNote5 = QStringLiteral(" ");

    // The Test button is shown only when IsProbeCommandLine accepts the arguments.
    Command13->setVisible(IsProbeCommandLine(arguments));
    g.MainTitle = QStringLiteral("Tavolux - BASIC per PIC16F84A");

    // The design values are the defaults the settings file overrides.
    PaneLook basic = LookOf(TextBasic), assembly = LookOf(TextASM);
    g.Editor = EditorSettings{basic.foreColor,
                              basic.backColor,
                              assembly.foreColor,
                              assembly.backColor,
                              basic.fontSize,
                              assembly.fontSize,
                              0,
                              0};
    // The backup folder is the work folder FindWorkDir finds; it may be empty when there is none.
    g.BackupDir = FindWorkDir();
    translator_.InitTranslator();
    g.PaneLayout = kFirstLayout;
    g.MsgTitle = QStringLiteral("Tavolux Message");
    LoadSettings(basic, assembly);
    ApplyEditorSettings();
    // Runs the layout once with kFirstLayout. This also moves g.PaneLayout on to the next layout.
    Form1_Command6_Click();

    QString caption = g.MainTitle;
    if (!g.CurrentFile.isEmpty()) {
        QByteArray bytes;
        // A current file that cannot be read is passed over in silence: the pane stays empty and
        // the title stays the program's.
        if (ReadWholeFile(g.CurrentFile, &bytes, nullptr)) {
            SetBasicText(DecodeText(bytes));
            g.CurrentFileStamp = ContentStamp(bytes);
            caption = g.CurrentFile;
        }
    }
    setWindowTitle(caption);
    // SetBasicText has just set the flag through textChanged; a file read from disk is not
    // unsaved.
    g.Flag_TestoModificato = 0;
    OfferRecoveredText();
}

// ---- The end of a session ----------------------------------------------------

void Form1::OfferRecoveredText() {
    // With no work folder there is nowhere to look for text left behind, so nothing is offered.
    const QString folder = FindWorkDir();
    if (folder.isEmpty()) return;
    const QStringList left = LeftRecoveryFiles(folder, ProcessRunning);
    if (left.isEmpty()) return;
    // Only the first file is handled on this start; the others stay on disk.
    const QString path = left.first();  // one a start; any other waits for the next
    QString text, error;
    // If the file cannot be read, it is not deleted, and the message names its path so the text
    // can still be found.
    if (!ReadTextFile(path, &text, &error)) {
        ShowMessage(QStringLiteral("Impossibile leggere il testo non salvato della sessione "
                                   "precedente, che resta nel file ") +
                    path + QStringLiteral("\r\nErrore: ") + error);
        return;
    }
    // Never silently: the text goes into the pane only with a Yes, and is
    // thrown away only when the user says so twice.
    bool take = AskYesNo(this, kRecoverQuestion);
    // Answering No to recovery deletes the file only when AskToLoseUnsavedChanges confirms it. A
    // No there turns the answer into a keep.
    if (!take && !AskToLoseUnsavedChanges(this)) take = true;
    if (!take) {
        QFile::remove(path);
        return;
    }
    SetBasicText(text);
    // The recovered text differs from anything on disk, so the flag is set explicitly rather than
    // left to the textChanged signal.
    Globals().Flag_TestoModificato = 1;  // still not saved
    // The file is this run's now: renamed after it, so no other program
    // started meanwhile offers it too.
    recoveryFile_ = NewRecoveryFilePath(folder, QCoreApplication::applicationPid());
    // If the rename fails, this run keeps using the old name, so the next session end overwrites
    // or removes that same file.
    if (!QFile::rename(path, recoveryFile_)) recoveryFile_ = path;
}

// Keeps unsaved, non-blank BASIC text in this run's recovery file; otherwise it deletes any
// recovery file. The settings are written in both cases. Failures only reach qWarning, with no
// dialog.
void Form1::KeepWorkForSessionEnd() {
    ShellGlobals& g = Globals();
    const QString text = BasicText();
    if (g.Flag_TestoModificato != 0 && !IsBlank(text)) {
        const QString folder = FindWorkDir();
        if (recoveryFile_.isEmpty() && !folder.isEmpty()) {
            recoveryFile_ = NewRecoveryFilePath(folder, QCoreApplication::applicationPid());
        }
        // This is the reason reported when no recovery path could be made; in that case
        // WriteFileAtomically is never called to fill in its own.
        QString error = QStringLiteral("nessuna directory in cui si possa scrivere");
        if (recoveryFile_.isEmpty() || !WriteFileAtomically(recoveryFile_, text.toUtf8(), &error)) {
            qWarning("Tavolux: il testo non salvato non può essere conservato: %s",
                     qUtf8Printable(error));
        }
    } else {
        RemoveRecoveryFile();
    }
    QString error;
    if (!WriteSettings(&error)) qWarning("Tavolux: %s", qUtf8Printable(error));
}

// Clearing the path means the next keep makes a fresh name for this process. With no path, only
// the clear happens.
void Form1::RemoveRecoveryFile() {
    if (!recoveryFile_.isEmpty()) QFile::remove(recoveryFile_);
    recoveryFile_.clear();
}

void Form1::ApplyEditorSettings() {
    EditorSettings& e = Globals().Editor;
    // The clamp may change the stored settings themselves, not just the colours painted here.
    ClampColorsForDisplay(e);
    PaintPane(TextBasic, e.BasicBackColor, e.BasicForeColor, e.BasicFontSize, e.BasicFontBold);
    // The BAS print button (Command11) is not in this list, so it keeps its own colour; on the ASM
    // side, Command6, Command12 and Command13 keep theirs.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Command2, Command3, Command4,
                                                      Command7, Command10, ProgTMR0, Command14}) {
        SetBackColor(w, e.BasicBackColor);
    }
    PaintPane(TextASM, e.AsmBackColor, e.AsmForeColor, e.AsmFontSize, e.AsmFontBold);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label1, Command5, Command8, Command9, Command1}) {
        SetBackColor(w, e.AsmBackColor);
    }
}

QString Form1::BasicText() const {
    // Pane text goes through PaneText on the way out and ToPaneText on the way in, so the rest of
    // the program sees its own line ends, not the pane's.
    return PaneText(*TextBasic);
}
QString Form1::AsmText() const {
    return PaneText(*TextASM);
}
void Form1::SetBasicText(const QString& text) {
    TextBasic->setPlainText(ToPaneText(text));
}
void Form1::SetAsmText(const QString& text) {
    TextASM->setPlainText(ToPaneText(text));
}

void Form1::Form1_TextBasic_Change() {
    Globals().Flag_TestoModificato = 1;
}

// A double-click chooses a layout with one pane alone and applies it at once, through the same
// path as the layout button.
void Form1::Form1_TextBasic_DblClick() {
    Globals().PaneLayout = kBasicAlone;
    Form1_Command6_Click();
}

void Form1::Form1_TextASM_DblClick() {
    Globals().PaneLayout = kAsmAlone;
    Form1_Command6_Click();
}

// A double-click is not consumed, so the pane still handles it as usual. A release on a label is
// consumed and acts as that label's click.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == TextBasic->viewport()) Form1_TextBasic_DblClick();
        if (watched == TextASM->viewport()) Form1_TextASM_DblClick();
    }
    if (event->type() == QEvent::MouseButtonRelease && (watched == Label1 || watched == Label2)) {
        if (watched == Label1) {
            Form1_Label1_Click();
        } else {
            Form1_Label2_Click();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::Form1_Label1_Click() {
    ShowPaneSettings();
}
void Form1::Form1_Label2_Click() {
    ShowPaneSettings();
}

// The dialog lives on the stack, so its connection ends with it. Each EditorSettingsChanged it
// emits repaints the window while it is still open.
void Form1::ShowPaneSettings() {
    Form3 dialog(this);
    connect(&dialog, &Form3::EditorSettingsChanged, this, &Form1::ApplyEditorSettings);
    RunModal(dialog);
}

// ---- Translate -------------------------------------------------------------

void Form1::Form1_Command1_Click() {
    const QString basic = BasicText();
    // Blank text returns before the button is touched, so the button never stays in its busy
    // state.
    if (IsBlank(basic)) return;

    SetBackColor(Command1, Rgb(255, 70, 70));
    Command1->setText(QStringLiteral("Wait..."));
    Command1->setEnabled(false);
    // The translation runs on the GUI thread and blocks the event loop, so the busy caption is
    // painted at once rather than after the translation ends.
    Command1->repaint();

    // The string_views point into these arrays, which must outlive the TranslateProgram call.
    QByteArray basicUtf8 = basic.toUtf8();
    QByteArray fileUtf8 = Globals().CurrentFile.toUtf8();
    TranslationResult result = translator_.TranslateProgram(
        std::string_view(basicUtf8.constData(), static_cast<size_t>(basicUtf8.size())),
        std::string_view(fileUtf8.constData(), static_cast<size_t>(fileUtf8.size())));

    QString returned = FromUtf8(result.basicText);
    if (returned != basic) {
        // Example: basic "A", returned "A\r\n": basic.size() is 1, so only "\r\n" is inserted at
        // the end of the document.
        if (returned.startsWith(basic)) {
            // Only a line end was added: append it, so the cursor, the
            // scroll position and the undo history stay as the user left them.
            QTextCursor end(TextBasic->document());
            end.movePosition(QTextCursor::End);
            end.insertText(ToPaneText(returned.mid(basic.size())));
        } else {
            // Any other change replaces the whole pane, losing the cursor position and the undo
            // history; textChanged then marks the text as unsaved.
            SetBasicText(returned);
        }
    }
    SetAsmText(FromUtf8(result.asmText));
    // On error, the message shows the ASM pane as it was just set; otherwise it shows the
    // translator's statistics.
    ShowMessage(result.flagError ? AsmText() : FromUtf8(result.statistics));

    Command1->setEnabled(true);
    Command1->setText(QStringLiteral("Translate"));
    // The colour is copied from Command9, which carries the current ASM back colour from the
    // settings rather than the design value.
    SetBackColor(Command1, BackColor(Command9));
}

// ---- Layout ----------------------------------------------------------------

void Form1::Form1_Command6_Click() {
    ShellGlobals& g = Globals();
    // The window's screen is used, else the primary screen; with neither, an 800 by 600 pixel
    // screen is assumed.
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    QSize pixels = screen ? screen->geometry().size() : QSize(800, 600);
    LayoutInput in;
    in.screenWidth = static_cast<int>(PixelsToTwips(pixels.width()));
    in.screenHeight = static_cast<int>(PixelsToTwips(pixels.height()));
    in.paneLayout = g.PaneLayout;
    // The column placement from the last run is fed back, so ComputeLayout can reuse it when it
    // does not place the columns again.
    in.label2Top = label2TopTwips_;
    in.twoColumns = twoColumns_;
    // A caption needs its line and a few pixels of the button's edge.
    in.minButtonHeight = PixelsToTwips(QFontMetrics(Command2->font()).height() + 4);
    LayoutResult r = ComputeLayout(in);

    resize(TwipsToPixels(r.windowWidth), TwipsToPixels(r.windowHeight));
    if (r.moveBasic) Place(TextBasic, r.basic);
    if (r.moveAsm) Place(TextASM, r.assembly);
    TextBasic->setVisible(r.showBasic);
    TextASM->setVisible(r.showAsm);

    if (r.placeColumns) {
        label2TopTwips_ = r.label2Top;
        twoColumns_ = r.twoColumns;
        const int width = TwipsToPixels(kButtonWidth), height = TwipsToPixels(r.buttonHeight);
        Place(Label2, r.columnLeft, r.label2Top);
        Label2->resize(width, TwipsToPixels(r.label2Height));
        QPushButton* bas[] = {Command2,  Command3, Command4,  Command7,
                              Command10, ProgTMR0, Command14, Command11};
        // The number of tops comes from ComputeLayout and must not exceed the buttons listed: 8
        // here and 7 in the ASM column.
        for (size_t i = 0; i < r.basTops.size(); ++i) {
            Place(bas[i], r.columnLeft, r.basTops[i]);
            bas[i]->resize(width, height);
        }
        Place(Label1, r.asmColumnLeft, r.label1Top);
        Label1->resize(width, TwipsToPixels(r.label1Height));
        QPushButton* asmColumn[] = {Command5, Command8,  Command9, Command1,
                                    Command6, Command12, Command13};
        for (size_t i = 0; i < r.asmTops.size(); ++i) {
            Place(asmColumn[i], r.asmColumnLeft, r.asmTops[i]);
            asmColumn[i]->resize(width, height);
        }
    }
    // Each run stores the next layout, so repeated clicks step through the layouts in turn.
    g.PaneLayout = r.nextLayout;
}

// ---- Files -----------------------------------------------------------------

QString Form1::ChooseFile(const QString& title, const QString& proposed) {
    ShellGlobals& g = Globals();
    const QString remembered = g.CurrentFile;
    g.SelectFileTitle = title;
    g.CurrentFile = proposed;
    ShowSelectFile(this);
    const QString chosen = g.CurrentFile;
    g.CurrentFile = remembered;
    return chosen;
}

// No question is asked when there is no regular file of that name, when it is the file being saved
// again, or when the dialog itself has just created it.
bool Form1::ConfirmOverwrite(const QString& path, const QString& sameFileAllowed) {
    if (!RegularFileExists(path)) return true;
    if (SamePath(path, sameFileAllowed)) return true;
    const QString& created = Globals().SelectFileCreated;
    if (!created.isEmpty() && SamePath(path, created)) return true;
    return AskYesNo(this, QStringLiteral("Il file ") + path +
                              QStringLiteral(" esiste già.\r\nDeve essere sovrascritto?"));
}

// Blank text returns before any dialog. Any outcome other than Saved removes the empty file the
// dialog may have made for a new name.
Form1::SaveOutcome Form1::SaveBasicText() {
    ShellGlobals& g = Globals();
    const QString text = BasicText();
    if (IsBlank(text)) return SaveOutcome::Blank;
    const QString remembered = g.CurrentFile;
    const QString chosen = ChooseFile(kTitleSave, remembered);
    if (chosen.isEmpty()) return SaveOutcome::Cancelled;
    const SaveOutcome outcome = WriteBasicFile(chosen, remembered, text);
    if (outcome != SaveOutcome::Saved) DropFileTheDialogMade(chosen);
    return outcome;
}

Form1::SaveOutcome Form1::WriteBasicFile(const QString& chosen, const QString& remembered,
                                         const QString& text) {
    ShellGlobals& g = Globals();
    if (!ConfirmOverwrite(chosen, remembered)) return SaveOutcome::Cancelled;
    // The file open here was changed by another program meanwhile.
    const bool madeNow = SamePath(chosen, g.SelectFileCreated);
    // The check applies only when the open file is saved over itself and it has a stamp.
    // ChangedSince is false for a file that is gone, and the question defaults to No.
    if (!madeNow && SamePath(chosen, remembered) && !g.CurrentFileStamp.isEmpty() &&
        ChangedSince(chosen, g.CurrentFileStamp) &&
        !AskYesNo(this, kChangedOnDiskQuestion, QString(), DefaultAnswer::No)) {
        return SaveOutcome::Cancelled;
    }
    const QByteArray bytes = text.toUtf8();
    QString error;
    if (!WriteFileAtomically(chosen, bytes, &error)) {
        ShowMessage(QStringLiteral("Impossibile salvare il file ") + chosen +
                    QStringLiteral("\r\nErrore: ") + error);
        return SaveOutcome::Failed;
    }
    // The current file and its stamp change only after a complete write, and the stamp comes from
    // the bytes just written. A later ChangedSince therefore compares the file with this save.
    g.CurrentFile = chosen;
    g.CurrentFileStamp = ContentStamp(bytes);
    g.Flag_TestoModificato = 0;
    RemoveRecoveryFile();
    return SaveOutcome::Saved;
}

// The empty file the file dialog made for a name that did not exist goes
// again when nothing was written into it.
void Form1::DropFileTheDialogMade(const QString& path) {
    ShellGlobals& g = Globals();
    if (g.SelectFileCreated.isEmpty() || !SamePath(path, g.SelectFileCreated)) return;
    const QFileInfo made(path);
    if (made.isFile() && !made.isSymLink() && made.size() == 0) QFile::remove(path);
    g.SelectFileCreated.clear();
}

// True when nothing is unsaved, or after a save. Blank counts as nothing to lose. A cancelled or
// failed save leaves the choice to AskToLoseUnsavedChanges.
bool Form1::MayDiscardUnsavedText() {
    if (Globals().Flag_TestoModificato == 0) return true;
    SaveOutcome outcome = SaveBasicText();
    if (outcome == SaveOutcome::Saved || outcome == SaveOutcome::Blank) return true;
    return AskToLoseUnsavedChanges(this);
}

void Form1::Form1_Command2_Click() {
    SaveBasicText();
}

void Form1::Form1_Command3_Click() {
    ShellGlobals& g = Globals();
    // Answering No to saving goes straight on to opening, and the changes are dropped without a
    // second question.
    if (g.Flag_TestoModificato != 0 &&
        AskYesNo(this, QStringLiteral("***ATTENZIONE***\r\nSalvare le modifiche effettuate ?"))) {
        SaveOutcome outcome = SaveBasicText();
        if ((outcome == SaveOutcome::Cancelled || outcome == SaveOutcome::Failed) &&
            !AskToLoseUnsavedChanges(this)) {
            return;
        }
    }
    const QString chosen = ChooseFile(QStringLiteral("Apertura File"), g.CurrentFile);
    if (chosen.isEmpty()) return;
    QByteArray bytes;
    QString error;
    // If the read fails, the pane, the current file and its stamp stay as they were.
    if (!ReadWholeFile(chosen, &bytes, &error)) {
        ShowMessage(QStringLiteral("Impossibile aprire il file ") + chosen +
                    QStringLiteral("\r\nErrore: ") + error);
        return;
    }
    g.CurrentFile = chosen;
    g.CurrentFileStamp = ContentStamp(bytes);
    // Decoding follows DecodeText, so each line is read as UTF-8 or Windows-1252. The flag is
    // reset only after SetBasicText, whose textChanged signal sets it.
    SetBasicText(DecodeText(bytes));
    g.Flag_TestoModificato = 0;
    setWindowTitle(chosen);
    // The old ASM text belonged to the previous program.
    TextASM->clear();
}

void Form1::Form1_Command7_Click() {
    if (!MayDiscardUnsavedText()) return;
    ShellGlobals& g = Globals();
    TextBasic->clear();
    TextASM->clear();
    g.CurrentFile.clear();
    // With no stamp, the first save of the new text skips the changed-on-disk check.
    g.CurrentFileStamp.clear();
    setWindowTitle(g.MainTitle);
    g.Flag_TestoModificato = 0;
}

// Saves the ASM pane in UTF-8 under a name proposed from the BASIC file. The current BASIC file
// itself is refused.
void Form1::Form1_Command5_Click() {
    ShellGlobals& g = Globals();
    const QString text = AsmText();
    if (IsBlank(text)) return;
    const QString basicFile = g.CurrentFile;
    const QString chosen =
        ChooseFile(QStringLiteral("Salvataggio File ASM"), AsmPathFor(basicFile));
    if (chosen.isEmpty()) return;
    if (SamePath(chosen, basicFile)) {
        ShowMessage(QStringLiteral("Il file ") + chosen +
                    QStringLiteral(" è il programma BASIC corrente:\r\n"
                                   "il codice ASM non viene scritto su di esso."));
        return;
    }
    if (!ConfirmOverwrite(chosen, QString())) {
        DropFileTheDialogMade(chosen);
        return;
    }
    QString error;
    // One CR LF follows the pane text. On any failure, the empty file the dialog made goes again.
    if (!WriteFileAtomically(chosen, (text + QStringLiteral("\r\n")).toUtf8(), &error)) {
        DropFileTheDialogMade(chosen);
        ShowMessage(QStringLiteral("Impossibile salvare il file ") + chosen +
                    QStringLiteral("\r\nErrore: ") + error);
    }
}

void Form1::Form1_Command8_Click() {
    TextASM->clear();
}

// The equates text is built before the dialog. Cancelling only offers to show it in the ASM pane.
// If the name is the BASIC file or the write fails, a message is shown and the text is put in the
// ASM pane anyway; a No to overwriting returns quietly.
void Form1::Form1_Command9_Click() {
    ShellGlobals& g = Globals();
    const QString equates = FromUtf8(BuildEquatesText());
    const QString basicFile = g.CurrentFile;
    const QString chosen = ChooseFile(kTitleSave, QString::fromLatin1(kEquatesFileName));
    if (chosen.isEmpty()) {
        if (AskYesNo(this, QStringLiteral("Vuoi vedere il file PIC16F84.DEF nel campo riservato "
                                          "alla codifica ASM ?"))) {
            SetAsmText(equates);
        }
        return;
    }
    QString error;
    if (SamePath(chosen, basicFile)) {
        error = QStringLiteral("il file è il programma BASIC corrente.");
    } else if (!ConfirmOverwrite(chosen, QString())) {
        DropFileTheDialogMade(chosen);
        return;
    } else if (WriteFileAtomically(chosen, (equates + QStringLiteral("\r\n")).toUtf8(), &error)) {
        return;
    }
    DropFileTheDialogMade(chosen);
    ShowMessage(QStringLiteral("Impossibile aprire il file ") + chosen +
                QStringLiteral("\r\nErrore: ") + error);
    SetAsmText(equates);
}

// ---- Printing --------------------------------------------------------------

void Form1::PrintPane(QPlainTextEdit* pane) {
    // Blank panes print nothing and ask nothing. The print uses the pane's own font, with one CR
    // LF after the text.
    const QString text = PaneText(*pane);
    if (IsBlank(text)) return;
    if (!AskYesNo(this, QStringLiteral("Eseguo la stampa ?"))) return;
    PrintText(text + QStringLiteral("\r\n"), pane->font());
}

void Form1::Form1_Command11_Click() {
    PrintPane(TextBasic);
}
void Form1::Form1_Command12_Click() {
    PrintPane(TextASM);
}

// ---- Examples, timer calculator, tables view ---------------------------------

void Form1::Form1_Command10_Click() {
    help::ShowExamples(this);
}

void Form1::Form1_ProgTMR0_Click() {
    help::ShowTimerCalculator(this);
    // The window is repainted as soon as the timer calculator returns.
    repaint();
}

void Form1::Form1_Command13_Click() {
    // The tables view gets the translator's state and the unsaved-changes flag.
    help::ShowTranslatorTables(this, translator_.State(), Globals().Flag_TestoModificato);
}

// ---- Backups ---------------------------------------------------------------

void Form1::Form1_Command14_Click() {
    // The backup window reaches the BASIC pane only through these two functions. Restoring text
    // goes through SetBasicText, whose textChanged marks it as unsaved.
    Form8 backups(BasicPaneAccess{[this] { return BasicText(); },
                                  [this](const QString& text) { SetBasicText(text); }},
                  this);
    RunModal(backups);
}

// ---- Shut-down -------------------------------------------------------------

bool Form1::Form1_Form_Unload() {
    ShellGlobals& g = Globals();
    if (g.Flag_AppClosing) return true;
    if (!MayDiscardUnsavedText()) return false;
    SaveSettings();
    RemoveRecoveryFile();  // what it held was saved, or the user let it go
    g.Flag_AppClosing = true;
    return true;
}

void Form1::closeEvent(QCloseEvent* event) {
    // An ignored close event leaves the window open with its text.
    if (Form1_Form_Unload()) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace tavolux::shell
