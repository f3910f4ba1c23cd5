/*
 * Tests the backup window (Form8) against the fixture's main window. Each test writes the archive
 * folder's index and numbered copies on disk, works the window as the user does, then checks the
 * index bytes, the copy files, the listed lines, the button states and what the seams recorded.
 * The index is a run of 50-byte records built by Record, and a record whose date is all question
 * marks counts as deleted and is not listed. Open builds the window as the BackUp button does,
 * handing it getter and setter lambdas over the main form's BASIC pane, so a restore lands in that
 * pane. SetUp points the global backup folder at a subfolder of the fixture before any window is
 * built.
 */
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "backup_archive.h"
#include "form8.h"
#include "numbers.h"
#include "widget_colors.h"
#include "window_fixture.h"

namespace tavolux::shell {
namespace {

// The title every question and box of this window carries; the checks on recorded titles compare
// against it.
const QString kTitle = QString::fromLatin1(kBackupMsgTitle);
// The note box's starting text. A save or a line click puts it back, and a focus visit with text
// in the pane empties it.
const QString kNote = QString::fromLatin1(kDefaultBackupNote);

// One index record, 50 bytes when the note and number fit: a 10-byte date, the 5-byte time, the
// note padded to 31 and the number padded to 4. leftJustified does not cut, so a longer field
// would lengthen the record and shift every later one. Example: Record(kLive, "uno", "1") is
// "01/02/2024", "10:30", "uno" with 28 spaces, then "1" with 3 spaces.
QByteArray Record(const QByteArray& date, const QByteArray& note, const QByteArray& number) {
    return date + "10:30" + note.leftJustified(31, ' ') + number.leftJustified(4, ' ');
}
// A date field that marks a live backup.
const QByteArray kLive = "01/02/2024";
// A date field that marks a deleted record: listings skip it, and deleting a backup writes it over
// the record's date.
const QByteArray kGone = "??????????";
// Three backups, the middle one deleted.
const QByteArray kThree =
    Record(kLive, "uno", "1") + Record(kGone, "due", "2") + Record(kLive, "tre", "3");

// Fixture for the backup window, built on the fixture's main window after Start.
class WindowBackup : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The main window is started first and the backup folder is set after it, so every Open in
        // a test sees Folder().
        Start();
        Globals().BackupDir = Folder();
    }
    // The archive folder inside the fixture's folder. SetUp does not create it; WriteThree or the
    // window's first opening does.
    QString Folder() const { return Path("backup"); }
    // Path of a file in the archive folder, such as the copy "Tavolux0001.txt".
    QString In(const QString& name) const { return Folder() + "/" + name; }
    // The index as raw bytes, for byte-exact comparison with records built by Record.
    QByteArray Index() const { return Read(BackupIndexPath(Folder())); }
    // The archive of the fixture: three backups, the middle one deleted.
    void WriteThree() {
        // The folder must exist before the index and copies can be written into it.
        QDir().mkpath(Folder());
        Write(BackupIndexPath(Folder()), kThree);
        // Copies are named by their four-digit number. Backup 2 gets no file because its record is
        // already deleted.
        Write(In("Tavolux0001.txt"), "REM uno\r\n");
        Write(In("Tavolux0003.txt"), "REM tre\r\n");
    }
    // The window as "BackUp" makes it, shown.
    std::unique_ptr<Form8> Open() {
        // The lambdas keep this raw pointer, so the main form must outlive the window. Each window
        // here is a local of its test and is destroyed before the fixture tears down.
        Form1* f = form_.get();
        auto w = std::make_unique<Form8>(
            BasicPaneAccess{[f] { return f->BasicText(); },
                            [f](const QString& text) { f->SetBasicText(text); }},
            f);
        w->show();
        return w;
    }
    // Sends a focus-in event straight to the widget with a chosen reason, without moving the real
    // focus. This runs the window's focus handling even when no window is active.
    // ActiveWindowFocusReason stands for the return from a message box.
    static void Focus(QWidget* widget, Qt::FocusReason reason = Qt::MouseFocusReason) {
        QFocusEvent event(QEvent::FocusIn, reason);
        QApplication::sendEvent(widget, &event);
    }
    // Clicks the centre of a row on the list's viewport as a real mouse click, so both the
    // selection and the window's click handling run. ASSERT_NE leaves only this helper, not the
    // test.
    static void ClickLine(Form8& w, int row) {
        QListWidgetItem* item = w.List1->item(row);
        ASSERT_NE(item, nullptr);
        QRect r = w.List1->visualItemRect(item);
        QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Rows as the window lists them: newest backup first, with deleted records left out.
    static QStringList Lines(const Form8& w) {
        QStringList lines;
        for (int i = 0; i < w.List1->count(); ++i) lines << w.List1->item(i)->text();
        return lines;
    }
    static QStringList Numbers(const Form8& w) {
        QStringList numbers;
        // Each row ends in the 4-character number field, so the last four characters trimmed give
        // the number: "... | 3   " gives "3".
        for (const QString& line : Lines(w)) numbers << line.right(4).trimmed();
        return numbers;
    }
    // Salva copia as the user does it: into the note box, a note, the button.
    static void SaveCopy(Form8& w, const QString& note) {
        // Focus first, as the user does. The visit enables Salva copia when the pane has text and
        // may empty the note box, so the note is set only after it.
        Focus(w.Text2);
        w.Text2->setText(note);
        w.Command1->click();
    }
};

// Command14 (BackUp) runs the window modally. The hook checks it in place of its event loop, while
// it is shown.
TEST_F(WindowBackup, BackUpOpensTheWindowAsDesigned) {
    Type("REM prova\r\n");
    bool seen = false;
    Seams::OnNextWindow([&](QDialog& d) {
        auto* w = qobject_cast<Form8*>(&d);
        ASSERT_NE(w, nullptr);
        seen = true;
        EXPECT_EQ(w->windowTitle(), "Backup Basic Source");
        struct Case {
            const char* name;
            const char* caption;
            bool enabled;
        };
        // The buttons that need a chosen backup or a note start disabled. None is a default
        // button, so Enter in a box presses nothing.
        const Case buttons[] = {{"Command1", "Salva copia", false},
                                {"Command3", "Elimina BackUp", false},
                                {"Command4", "Cancella archivio", true},
                                {"Command5", "Ripristina Backup", false},
                                {"Command2", "Fine", true}};
        for (const Case& c : buttons) {
            auto* b = w->findChild<QPushButton*>(c.name);
            ASSERT_NE(b, nullptr) << c.name;
            EXPECT_EQ(b->text(), c.caption);
            EXPECT_EQ(b->isEnabled(), c.enabled) << c.name;
            EXPECT_FALSE(b->isDefault() || b->autoDefault()) << c.name;
        }
        EXPECT_EQ(BackColor(w->Command2), Rgb(0, 255, 0));
        ASSERT_NE(w->findChild<QGroupBox*>("Frame1"), nullptr);
        EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Dir per il BackUp:");
        EXPECT_EQ(w->findChild<QLineEdit*>("Text2")->text(), kNote);
        EXPECT_EQ(w->findChild<QLineEdit*>("Text1")->text(), Folder());
        EXPECT_TRUE(w->Text1->font().bold());
        auto* list = w->findChild<QListWidget*>("List1");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(list->font().family(), "Courier New");
        // The list uses a 14.25-point fixed-width font, so the padded columns line up.
        EXPECT_DOUBLE_EQ(list->font().pointSizeF(), 14.25);
        // The focus starts on "Fine", so the note keeps its text and
        // "Salva copia" stays disabled.
        EXPECT_EQ(w->focusWidget(), w->Command2);
        w->activateWindow();
        // Waiting for activation can fail on some platforms. Then the real focus check is skipped
        // and only the window's own focus widget has been checked.
        if (QTest::qWaitForWindowActive(w)) {
            EXPECT_EQ(QApplication::focusWidget(), w->Command2);
        }
        EXPECT_EQ(w->Text2->text(), kNote);
        EXPECT_FALSE(w->Command1->isEnabled());
        // Fine hides the window, which ends the modal run and returns to the click below.
        w->Command2->click();
        EXPECT_FALSE(w->isVisible());
    });
    form_->Command14->click();
    EXPECT_TRUE(seen);
    // Exactly one modal window was run and no message was shown.
    EXPECT_EQ(Seams::windows, QStringList{"Form8"});
    EXPECT_TRUE(Seams::messages.isEmpty());
    // The folder was created, with an empty index.
    EXPECT_EQ(Index(), "");
}

TEST_F(WindowBackup, SavedListedNewestFirstAndRestored) {
    Type("REM prima versione\r\nEND");
    Seams::OnNextWindow([&](QDialog& d) {
        auto& w = static_cast<Form8&>(d);
        SaveCopy(w, "la prima");
        // After a save the note goes back to its default and Salva copia stays disabled until the
        // note box is visited again.
        EXPECT_EQ(w.Text2->text(), kNote);
        EXPECT_FALSE(w.Command1->isEnabled());
        // The pane changes between saves, so each copy holds the pane as it was when it was saved.
        form_->SetBasicText("REM seconda versione\r\n");
        // A non-ASCII note is listed as typed. The index stores it one byte per character, so the
        // record stays 50 bytes (checked below).
        SaveCopy(w, QString::fromUtf8("la seconda, è così"));
        // Newest first: backup 2 above backup 1.
        EXPECT_EQ(Numbers(w), QStringList({"2", "1"}));
        EXPECT_TRUE(Lines(w)[0].contains(QString::fromUtf8("| la seconda, è così ")));

        // Row 1 is backup 1, because rows run newest first.
        ClickLine(w, 1);
        EXPECT_EQ(w.SelectedBackupNumber, 1);
        // The pane was typed into and never saved, so the restore asks before overwriting it.
        Seams::AnswerNextQuestion(true);  // the pane holds unsaved changes
        // A successful restore writes the copy into the pane and closes the window, which ends the
        // modal run.
        w.Command5->click();
        EXPECT_FALSE(w.isVisible());
    });
    form_->Command14->click();
    EXPECT_EQ(form_->BasicText(), "REM prima versione\r\nEND");
    // The restored text counts as modified, so a later close treats it as unsaved.
    EXPECT_EQ(Globals().Flag_TestoModificato, 1);
    EXPECT_EQ(Seams::questionTitles, QStringList{kTitle});
    EXPECT_TRUE(Seams::boxTexts.isEmpty());

    const QByteArray index = Index();
    // Two records of 50 bytes each.
    ASSERT_EQ(index.size(), 100);
    // The first 15 bytes of a record: date then time, with no separator.
    const QRegularExpression dateTime("^\\d\\d/\\d\\d/\\d{4}\\d\\d:\\d\\d$");
    for (int k : {0, 1}) {
        // Record k starts at byte 50 * k.
        EXPECT_TRUE(dateTime.match(QString::fromLatin1(index.mid(50 * k, 15))).hasMatch());
    }
    // Bytes 15 to 49 of record 0: the note padded to 31, then the number padded to 4.
    EXPECT_EQ(index.mid(15, 35), QByteArray("la prima").leftJustified(31, ' ') + "1   ");
    // \xE8 and \xEC are the Latin-1 bytes of "è" and "ì", one byte each, so the note field keeps
    // its 31 bytes.
    EXPECT_EQ(index.mid(65, 35),
              QByteArray("la seconda, \xE8 cos\xEC").leftJustified(31, ' ') + "2   ");
    // A copy holds the pane's bytes exactly, with CR LF kept and no line end added.
    EXPECT_EQ(Read(In("Tavolux0001.txt")), "REM prima versione\r\nEND");
    EXPECT_EQ(Read(In("Tavolux0002.txt")), "REM seconda versione\r\n");
}

TEST_F(WindowBackup, NoteBoxGettingTheFocus) {
    struct Case {
        const char* pane;
        QString note;
        Qt::FocusReason reason;
        QString noteAfter;
        bool saveEnabled;
    };
    // Of the notes tried, the default and "***Inserisci altro" are emptied on a visit, and
    // "***Inserisci" and a user's own note are kept. A visit with text in the pane enables Salva
    // copia and disables delete and restore.
    const Case cases[] = {
        {"", kNote, Qt::MouseFocusReason, kNote, false},  // empty pane: nothing changes
        {"REM x", kNote, Qt::MouseFocusReason, "", true},
        {"REM x", kNote, Qt::TabFocusReason, "", true},
        {"REM x", "***Inserisci altro", Qt::MouseFocusReason, "", true},
        {"REM x", "***Inserisci", Qt::MouseFocusReason, "***Inserisci", true},
        {"REM x", "nota mia", Qt::MouseFocusReason, "nota mia", true},
        // Back from a message box: no new visit.
        {"REM x", kNote, Qt::ActiveWindowFocusReason, kNote, false},
    };
    // Every case opens a fresh window on the same three-backup archive.
    WriteThree();
    for (const Case& c : cases) {
        form_->SetBasicText(c.pane);
        auto w = Open();
        // Choosing row 0 (backup 3) first enables delete and restore, so the case can check that a
        // visit turns them off.
        ClickLine(*w, 0);
        w->Text2->setText(c.note);
        // Only the reason differs between some cases. It decides whether the event counts as a
        // visit to the note box.
        Focus(w->Text2, c.reason);
        EXPECT_EQ(w->Text2->text(), c.noteAfter) << c.note.toStdString();
        EXPECT_EQ(w->Command1->isEnabled(), c.saveEnabled) << c.note.toStdString();
        EXPECT_EQ(w->Command3->isEnabled(), !c.saveEnabled);
        EXPECT_EQ(w->Command5->isEnabled(), !c.saveEnabled);
    }
    // Salva copia with an empty pane does nothing.
    form_->SetBasicText("");
    auto w = Open();
    // Calling the handler directly bypasses the button's disabled state.
    w->Form8_Command1_Click();
    // The index is unchanged byte for byte: no record was added for an empty pane.
    EXPECT_EQ(Index(), kThree);
}

TEST_F(WindowBackup, AfterASaveTheFocusGoesToFine) {
    Type("REM x");
    // This test uses real activation and real mouse clicks, so Qt's own focus chain runs, unlike
    // with the Focus helper.
    auto w = Open();
    w->activateWindow();
    // The real focus checks below need the window to be active, so the test stops here if
    // activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // A real click moves the focus into the note box, which empties the default note.
    QTest::mouseClick(w->Text2, Qt::LeftButton);
    EXPECT_EQ(w->Text2->text(), "");
    QTest::keyClicks(w->Text2, "nota");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // The one save is backup 1.
    EXPECT_EQ(Numbers(*w), QStringList{"1"});
    // The disabled button does not hand the focus on to the note box,
    // which would empty it and enable "Salva copia" again.
    EXPECT_EQ(QApplication::focusWidget(), w->Command2);
    EXPECT_EQ(w->Text2->text(), kNote);
    EXPECT_FALSE(w->Command1->isEnabled());
}

TEST_F(WindowBackup, ListClickAndBackgroundClick) {
    WriteThree();
    Type("REM x");
    auto w = Open();
    // Backup 2 is deleted and not listed. The columns are joined with " | ", and the note keeps
    // its 31-character padding.
    EXPECT_EQ(Lines(*w),
              QStringList({"01/02/2024 | 10:30 | tre                             | 3   ",
                           "01/02/2024 | 10:30 | uno                             | 1   "}));
    Focus(w->Text2);
    w->Text2->setText("nota");
    // Choosing a line drops the typed note and disables the save, whatever was typed.
    ClickLine(*w, 1);
    EXPECT_EQ(w->SelectedBackupNumber, 1);
    EXPECT_EQ(w->Text2->text(), kNote);
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_TRUE(w->Command5->isEnabled());

    // A click on the background, or on the frame, lists again and resets the buttons.
    Write(BackupIndexPath(Folder()), kThree + Record(kLive, "da fuori", "4"));
    // A point two pixels in from the window's bottom-left corner, meant to land on the background
    // rather than on a control.
    QTest::mouseClick(w.get(), Qt::LeftButton, {}, QPoint(2, w->height() - 2));
    EXPECT_EQ(Numbers(*w), QStringList({"4", "3", "1"}));
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Command5->isEnabled());
    // 0 means no backup is chosen.
    EXPECT_EQ(w->SelectedBackupNumber, 0);
    EXPECT_EQ(w->focusWidget(), w->Command2);

    ClickLine(*w, 0);
    // The index goes back to three records, then a click lands inside Frame1 near its top-right
    // corner.
    Write(BackupIndexPath(Folder()), kThree);
    QTest::mouseClick(w->Frame1, Qt::LeftButton, {}, QPoint(w->Frame1->width() - 3, 3));
    EXPECT_EQ(Numbers(*w), QStringList({"3", "1"}));
    EXPECT_FALSE(w->Command5->isEnabled());

    // Enter in a box presses no button.
    QTest::keyClick(w->Text2, Qt::Key_Return);
    // With no default button, Enter neither saves nor closes the window.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Index(), kThree);
}

TEST_F(WindowBackup, DeletingOneBackup) {
    WriteThree();
    auto w = Open();
    ClickLine(*w, 0);  // backup 3
    // The first answer is No.
    Seams::AnswerNextQuestion(false);
    w->Command3->click();
    EXPECT_EQ(Seams::questions,
              QStringList{"Cancello il file di backup: \r\n01/02/2024 10:30 tre"});
    EXPECT_EQ(Seams::questionTitles, QStringList{kTitle});
    EXPECT_EQ(Seams::questionDefaults, QStringList{"No"});  // Enter deletes nothing
    EXPECT_EQ(Index(), kThree);
    EXPECT_TRUE(QFile::exists(In("Tavolux0003.txt")));
    // Even a No clears the choice and disables delete and restore.
    EXPECT_EQ(w->SelectedBackupNumber, 0);
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Command5->isEnabled());

    ClickLine(*w, 0);
    Seams::AnswerNextQuestion(true);
    w->Command3->click();
    // Yes overwrites only record 3's date with the deleted mark. The record stays in place, so the
    // others keep their offsets.
    EXPECT_EQ(Index(),
              Record(kLive, "uno", "1") + Record(kGone, "due", "2") + Record(kGone, "tre", "3"));
    EXPECT_FALSE(QFile::exists(In("Tavolux0003.txt")));
    EXPECT_EQ(Numbers(*w), QStringList{"1"});
    EXPECT_TRUE(Seams::boxTexts.isEmpty());

    // A copy that cannot be deleted (a folder stands there): reported, the
    // record marked all the same.
    ASSERT_TRUE(QFile::remove(In("Tavolux0001.txt")));
    ASSERT_TRUE(QDir().mkdir(In("Tavolux0001.txt")));
    ClickLine(*w, 0);
    Seams::AnswerNextQuestion(true);
    w->Command3->click();
    ASSERT_EQ(Seams::boxTexts.size(), 1);
    EXPECT_TRUE(Seams::boxTexts[0].startsWith("ERRORE: ")) << Seams::boxTexts[0].toStdString();
    // Longer than the 8 characters of "ERRORE: ", so a cause follows the prefix.
    EXPECT_GT(Seams::boxTexts[0].size(), 8);
    EXPECT_EQ(Seams::boxTitles, QStringList{kTitle});
    EXPECT_EQ(w->List1->count(), 0);
    // The last listing found every record deleted and removed the index.
    EXPECT_FALSE(QFile::exists(BackupIndexPath(Folder())));
    EXPECT_TRUE(QFileInfo(In("Tavolux0001.txt")).isDir());

    // Elimina with no line chosen does nothing but disable the buttons.
    w->Command3->setEnabled(true);
    w->Command3->click();
    // Still only the three questions asked earlier, so this click asked nothing.
    EXPECT_EQ(Seams::questions.size(), 3);
    EXPECT_FALSE(w->Command3->isEnabled());
}

TEST_F(WindowBackup, DeletingTheWholeArchive) {
    Type("REM x");
    auto w = Open();
    w->Command4->click();  // an empty archive: nothing to ask
    EXPECT_TRUE(Seams::questions.isEmpty());

    WriteThree();
    // The background-click handler lists the archive written just before.
    w->Form8_Form_Click();
    Seams::AnswerNextQuestion(false);
    w->Command4->click();
    EXPECT_EQ(Seams::questions, QStringList{"Vuoi cancellare tutti i BackUp registrati ? "});
    EXPECT_EQ(Seams::questionTitles, QStringList{kTitle});
    EXPECT_EQ(Seams::questionDefaults, QStringList{"No"});  // Enter deletes nothing
    EXPECT_EQ(Index(), kThree);
    // A No keeps both live backups listed.
    EXPECT_EQ(w->List1->count(), 2);

    // A chosen line before the Yes is cleared along with everything else.
    ClickLine(*w, 0);
    Seams::AnswerNextQuestion(true);
    w->Command4->click();
    // Yes removes the index as well as every copy, leaving the folder empty.
    EXPECT_TRUE(QDir(Folder()).isEmpty());
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_EQ(w->Text2->text(), kNote);
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Command5->isEnabled());
    // The window still holds the last number it used after the archive is gone.
    EXPECT_EQ(w->LastBackupNumber, 3);
    // Until the next listing the numbering goes on.
    SaveCopy(*w, "dopo");
    EXPECT_EQ(Numbers(*w), QStringList{"4"});

    // A copy that cannot be deleted: reported, and its backup stays listed.
    SaveCopy(*w, "altra");
    // Backup 5's copy becomes a folder, so its removal fails.
    ASSERT_TRUE(QFile::remove(In("Tavolux0005.txt")));
    ASSERT_TRUE(QDir().mkdir(In("Tavolux0005.txt")));
    Seams::AnswerNextQuestion(true);
    w->Command4->click();
    ASSERT_EQ(Seams::boxTexts.size(), 1);
    // The error names the copy that could not be removed.
    EXPECT_TRUE(Seams::boxTexts[0].startsWith("ERRORE: Tavolux0005.txt: "));
    EXPECT_EQ(Seams::boxTitles, QStringList{kTitle});
    // Backup 4's copy was removed and it leaves the listing. Backup 5's copy remained, so its
    // record is kept.
    EXPECT_EQ(Numbers(*w), QStringList{"5"});
    EXPECT_FALSE(QFile::exists(In("Tavolux0004.txt")));
}

TEST_F(WindowBackup, RestoreOverUnsavedChanges) {
    struct Case {
        const char* pane;
        bool modified;
        int answer;  // -1: no question
        bool restored;
    };
    // A question comes only when the pane holds unsaved text that is not blank. A No leaves both
    // the pane and the window as they were.
    const Case cases[] = {
        {"REM mio\r\n", true, 0, false},
        {"REM mio\r\n", true, 1, true},
        {"REM mio\r\n", false, -1, true},  // saved: nothing is lost
        {"   ", true, -1, true},           // blank: nothing is lost
    };
    WriteThree();
    for (const Case& c : cases) {
        // The recordings are cleared per case so the counts below start from zero.
        Seams::Reset();
        // A current file is set so the test can check that a restore leaves it alone.
        Globals().CurrentFile = Path("mio.bas");
        form_->SetBasicText(c.pane);
        Globals().Flag_TestoModificato = c.modified ? 1 : 0;
        auto w = Open();
        ClickLine(*w, 1);  // backup 1
        // Only the cases that ask get an answer queued.
        if (c.answer >= 0) Seams::AnswerNextQuestion(c.answer == 1);
        w->Command5->click();
        EXPECT_EQ(Seams::questions.size(), c.answer >= 0 ? 1 : 0) << c.pane;
        if (c.answer >= 0) {
            EXPECT_EQ(Seams::questions[0], "Le modifiche non salvate andranno perse. Continuare?");
            EXPECT_EQ(Seams::questionTitles[0], kTitle);
            EXPECT_EQ(Seams::questionDefaults[0], "No");  // Enter loses nothing
        }
        EXPECT_EQ(form_->BasicText(), c.restored ? "REM uno\r\n" : c.pane) << c.pane;
        // The window closes only after a restore.
        EXPECT_EQ(w->isVisible(), !c.restored) << c.pane;
        // A restore marks the pane modified; without one the flag keeps the value the case set.
        EXPECT_EQ(Globals().Flag_TestoModificato, c.restored || c.modified ? 1 : 0);
        EXPECT_EQ(Globals().CurrentFile, Path("mio.bas"));
    }
}

TEST_F(WindowBackup, ADamagedRecordIsNeitherDeletedNorRestored) {
    // "1x  " once read as backup 1: "Elimina BackUp" on "nota 3" deleted the
    // copy of backup 1, "Ripristina Backup" restored it.
    const QString damaged = QString::fromUtf8("Backup danneggiato nell'archivio:\r\n");
    struct Case {
        const char* field;
        bool restore;
        QString outcome;
    };
    const Case cases[] = {
        {"1x  ", false, "nessun file viene cancellato."},
        {"AB  ", false, "nessun file viene cancellato."},
        {"1x  ", true, QString::fromUtf8("il backup non può essere ripristinato.")},
        {"AB  ", true, QString::fromUtf8("il backup non può essere ripristinato.")},
        // A number another record holds too: which of the two it was is
        // not known.
        {"1   ", false, "nessun file viene cancellato."},
        {"1   ", true, QString::fromUtf8("il backup non può essere ripristinato.")},
    };
    for (const Case& c : cases) {
        Seams::Reset();
        // Two records. The second, "nota 3", carries the field under test where its number
        // belongs.
        const QByteArray index = Record(kLive, "uno", "1") + Record(kLive, "nota 3", c.field);
        QDir().mkpath(Folder());
        Write(BackupIndexPath(Folder()), index);
        Write(In("Tavolux0001.txt"), "REM uno\r\n");
        // The typed pane then counts as saved, so the check is that the pane is not overwritten.
        Type("REM mio\r\n");
        Globals().Flag_TestoModificato = 0;
        auto w = Open();
        const QString line =
            QString("01/02/2024 | 10:30 | nota 3                          | ") + c.field;
        // Row 0 is the second record, because rows run newest first. Its number field is listed as
        // it stands. Only row 0 is compared exactly.
        ASSERT_EQ(Lines(*w), QStringList({line, Lines(*w).value(1)}));  // listed as it stands
        ClickLine(*w, 0);
        Seams::AnswerNextQuestion(true);  // as the user would answer about "nota 3"
        (c.restore ? w->Command5 : w->Command3)->click();
        // No question is asked: the bad number is reported before it.
        EXPECT_TRUE(Seams::questions.isEmpty()) << c.field;
        EXPECT_EQ(Seams::boxTexts,
                  QStringList{damaged + line +
                              QString::fromUtf8("\r\nIl suo numero non è valido: ") + c.outcome})
            << c.field;
        EXPECT_EQ(Seams::boxTitles, QStringList{kTitle});
        // Nothing changes: not the index, not copy 1, not the pane.
        EXPECT_EQ(Index(), index);
        EXPECT_EQ(Read(In("Tavolux0001.txt")), "REM uno\r\n");
        EXPECT_EQ(form_->BasicText(), "REM mio\r\n");
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(Lines(*w).size(), 2);
        // With a repeated number, neither record can say which copy is its own.
        if (QByteArray(c.field) == "1   ") {
            // Backup 1's own line is just as damaged; the next save keeps
            // the index aside.
            Seams::Reset();
            // Row 1 is backup 1's own record, refused the same way.
            ClickLine(*w, 1);
            w->Command3->click();
            EXPECT_TRUE(Seams::questions.isEmpty());
            EXPECT_TRUE(Seams::boxTexts.value(0).startsWith(damaged)) << c.restore;
            // The save keeps the damaged index aside under a numbered name and starts a new one,
            // so only the new backup is listed. It takes 2, not the damaged 1.
            SaveCopy(*w, "nuovo");
            EXPECT_EQ(Read(In("ArchivioGenerale-danneggiato-1.Txt")), index);
            EXPECT_EQ(Numbers(*w), QStringList{"2"});
            EXPECT_EQ(Read(In("Tavolux0001.txt")), "REM uno\r\n");
            // The files are removed so the next case finds neither one.
            for (const char* name : {"ArchivioGenerale-danneggiato-1.Txt", "Tavolux0002.txt"}) {
                QFile::remove(In(name));
            }
        }
    }
}

TEST_F(WindowBackup, ARecordOneByteShortThenSalvaCopia) {
    // The first record lost a byte: the others are read shifted, the last cut.
    const QByteArray index = Record(kLive, "uno", "1").chopped(1) + Record(kLive, "due", "2") +
                             Record(kLive, "tre", "3");
    QDir().mkpath(Folder());
    // 149 bytes: two whole 50-byte records and 49 bytes, with every field after the first record's
    // missing byte shifted by one.
    Write(BackupIndexPath(Folder()), index);
    for (const char* copy : {"Tavolux0001.txt", "Tavolux0002.txt", "Tavolux0003.txt"}) {
        Write(In(copy), copy);
    }
    Type("REM nuovo");
    auto w = Open();
    // Three rows, so a listing reads the shifted records without refusing them.
    EXPECT_EQ(w->List1->count(), 3);
    EXPECT_TRUE(Seams::boxTexts.isEmpty());  // a listing replaces nothing

    // The first save finds the damage. It keeps the index aside as -1, says so once, and writes an
    // index holding only the new backup.
    SaveCopy(*w, "nuovo");
    const QString kept = In("ArchivioGenerale-danneggiato-1.Txt");
    EXPECT_EQ(Seams::boxTexts,
              QStringList{
                  QString::fromUtf8("L'archivio dei backup era danneggiato. Una copia dell'indice "
                                    "danneggiato è stata conservata nel file:\r\n") +
                  kept +
                  "\r\nI backup danneggiati non sono più elencati; le loro copie "
                  "restano nella directory."});
    EXPECT_EQ(Seams::boxTitles, QStringList{kTitle});
    // The kept copy is the damaged index byte for byte.
    EXPECT_EQ(Read(kept), index);
    // The copies stay on disk even though they are no longer listed.
    for (const char* copy : {"Tavolux0001.txt", "Tavolux0002.txt", "Tavolux0003.txt"}) {
        EXPECT_EQ(Read(In(copy)), copy);
    }
    // The new backup takes 4, so none of the three damaged numbers is reused.
    EXPECT_EQ(Numbers(*w), QStringList{"4"});
    EXPECT_EQ(Read(In("Tavolux0004.txt")), "REM nuovo");

    // Said once: the index is sound now.
    SaveCopy(*w, "ancora");
    EXPECT_EQ(Seams::boxTexts.size(), 1);
    EXPECT_EQ(Numbers(*w), QStringList({"5", "4"}));
    EXPECT_FALSE(QFile::exists(In("ArchivioGenerale-danneggiato-2.Txt")));
}

TEST_F(WindowBackup, RestoreOfACopyThatIsGone) {
    WriteThree();
    // Copy 3 is removed while its record stays live.
    ASSERT_TRUE(QFile::remove(In("Tavolux0003.txt")));
    Type("REM mio\r\n");
    auto w = Open();
    ClickLine(*w, 0);
    // Row 0 is backup 3, whose copy is gone.
    w->Command5->click();
    ASSERT_EQ(Seams::boxTexts.size(), 1);
    EXPECT_TRUE(Seams::boxTexts[0].startsWith(
        QString::fromUtf8("Si è verificato un errore nel ripristinare il file.\r\nErrore:")));
    EXPECT_EQ(Seams::boxTitles, QStringList{kTitle});
    EXPECT_EQ(form_->BasicText(), "REM mio\r\n");
    // The window closes even though the restore failed.
    EXPECT_FALSE(w->isVisible());
    // With no line chosen the button does nothing.
    auto again = Open();
    // Enabled by hand on a new window with no line chosen.
    again->Command5->setEnabled(true);
    again->Command5->click();
    EXPECT_TRUE(again->isVisible());
}

TEST_F(WindowBackup, ChangingTheFolder) {
    WriteThree();
    const QString other = Path("altra");
    ASSERT_TRUE(QDir().mkdir(other));
    Type("REM x");
    auto w = Open();
    // A trailing backslash, which the box no longer shows after Enter.
    w->Text1->setText(other + "\\");
    // Enter in Text1 applies the folder: it is stored in the global setting, listed, and given an
    // index.
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(w->Text1->text(), other);
    EXPECT_EQ(Globals().BackupDir, other);
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_TRUE(QFile::exists(BackupIndexPath(other)));
    EXPECT_TRUE(w->isVisible());

    // A folder that is not there: reported, and the window stays where it was.
    w->Text1->setText(Path("manca"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    ASSERT_EQ(Seams::boxTexts.size(), 1);
    EXPECT_TRUE(Seams::boxTexts[0].startsWith("Errore:"));
    EXPECT_GT(Seams::boxTexts[0].size(), 7);
    EXPECT_EQ(Seams::boxTitles, QStringList{kTitle});
    // The box goes back to the folder in use.
    EXPECT_EQ(w->Text1->text(), other);
    EXPECT_EQ(Globals().BackupDir, other);
    // The save still goes to the kept folder, and the missing folder is never created.
    SaveCopy(*w, "qui");
    EXPECT_EQ(Read(other + "/Tavolux0001.txt"), "REM x");
    EXPECT_FALSE(QFile::exists(Path("manca")));
    EXPECT_EQ(Seams::boxTexts.size(), 1);

    // The settings keep the folder.
    w.reset();
    // Cleared so closing asks nothing about unsaved text.
    Globals().Flag_TestoModificato = 0;
    ASSERT_TRUE(Close());
    QStringList lines = SplitLines(DecodeText(Read(GetConfigFilePath())));
    // The settings file has 13 lines, and line index 9 holds the backup folder.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[9], other);
}

TEST_F(WindowBackup, BlankOrWindowsFolderMeansTheWorkingFolder) {
    // The working-folder fallback must exist for these checks.
    const QString work = FindWorkDir();
    ASSERT_FALSE(work.isEmpty());
    // Two Windows-style paths, one of them with a trailing backslash.
    for (const char* setting : {"C:\\TEMP", "C:\\Users\\ana\\backup\\"}) {
        Globals().BackupDir = setting;
        auto w = Open();
        // A Windows path resolves to the working folder, where the index is created. The index is
        // removed so the next case starts without it.
        EXPECT_EQ(w->BackupFolder, work);
        EXPECT_TRUE(QFile::exists(BackupIndexPath(work)));
        QFile::remove(BackupIndexPath(work));
    }
    // The setting itself keeps the Windows path with its trailing backslash dropped; only the
    // folder in use changed.
    EXPECT_EQ(Globals().BackupDir, "C:\\Users\\ana\\backup");

    Globals().BackupDir = Folder();
    auto w = Open();
    // A blank folder is stored as empty and means the working folder, with no error.
    w->Text1->setText("   ");
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_TRUE(Seams::boxTexts.isEmpty());
    EXPECT_EQ(w->BackupFolder, work);
    EXPECT_EQ(Globals().BackupDir, "");
    EXPECT_TRUE(QFile::exists(BackupIndexPath(work)));
    QFile::remove(BackupIndexPath(work));

    // No folder at all: nothing is written anywhere.
    QDir::setCurrent(folder_.path());
    Type("REM x");
    // The folder in use is emptied directly, as when no working folder is found.
    w->BackupFolder.clear();
    SaveCopy(*w, "nota");
    ASSERT_EQ(Seams::boxTexts.size(), 1);
    EXPECT_EQ(Seams::boxTexts[0],
              "La copia di backup non è stata salvata.\r\nErrore: nessuna directory di lavoro "
              "disponibile");
    // The current folder was set to the fixture's folder, so a stray write would show up here.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList());
}

TEST_F(WindowBackup, FailuresLeaveTheArchiveAsItWas) {
    // The folder removed after the listing.
    WriteThree();
    Type("REM x");
    auto w = Open();
    // The folder disappears after the window has listed it.
    ASSERT_TRUE(QDir(Folder()).removeRecursively());
    SaveCopy(*w, "persa?");
    ASSERT_EQ(Seams::boxTexts.size(), 1);
    EXPECT_EQ(Seams::boxTexts[0],
              "La copia di backup non è stata salvata.\r\nErrore: il file o la cartella non "
              "esiste");
    EXPECT_EQ(w->Text2->text(), "persa?");  // the note stays for another try
    // The failed save does not recreate the folder.
    EXPECT_FALSE(QFile::exists(Folder()));
    // The rows from the earlier listing stay.
    EXPECT_EQ(Numbers(*w), QStringList({"3", "1"}));

    // A folder in place of the index: the listing says so at load.
    Seams::Reset();
    // A folder stands at the index's path.
    ASSERT_TRUE(QDir().mkpath(BackupIndexPath(Folder())));
    auto broken = Open();
    ASSERT_EQ(Seams::boxTexts.size(), 1);
    EXPECT_TRUE(Seams::boxTexts[0].startsWith("Controlla la directory di backup\r\nErrore: "));
    EXPECT_EQ(Seams::boxTitles, QStringList{kTitle});
    EXPECT_EQ(broken->List1->count(), 0);
    // The save fails too, adding a second box and writing no file.
    SaveCopy(*broken, "nota");
    EXPECT_EQ(Seams::boxTexts.size(), 2);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList());

    // An archive whose number 9999 is taken.
    QDir(Folder()).removeRecursively();
    QDir().mkpath(Folder());
    // A single record numbered 9999, the highest a 4-digit field holds.
    Write(BackupIndexPath(Folder()), Record(kLive, "ultimo", "9999"));
    Seams::Reset();
    auto full = Open();
    SaveCopy(*full, "una di troppo");
    EXPECT_EQ(Seams::boxTexts,
              QStringList{"Archivio pieno: cancella l'archivio o scegli un'altra directory."});
    EXPECT_EQ(Seams::boxTitles, QStringList{kTitle});
    EXPECT_EQ(Index(), Record(kLive, "ultimo", "9999"));
    // Neither a copy nor a kept-aside index was written.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList{"ArchivioGenerale.Txt"});
}

}  // namespace
}  // namespace tavolux::shell
