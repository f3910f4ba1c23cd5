// The end of a session: the program, started whole, is ended by SIGTERM or
// SIGHUP (what a logout or a shutdown sends). It asks nothing and keeps the
// work: the settings as at a close, the unsaved text in a recovery file that
// the next start offers back.
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "recovery_file.h"
#include "window_fixture.h"

namespace tavolux::shell {
namespace {

const QString kRecoverQuestion =
    QStringLiteral("Recuperare il testo non salvato della sessione precedente?");

// One run of the program in a home folder of its own.
struct ProgramRun {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QByteArray output;
    qint64 pid = 0;

    bool Said(const QString& line) const { return output.split('\n').contains(line.toUtf8()); }
};

class SessionEnd : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(home_.isValid()); }

    QString WorkDir() const { return home_.filePath("data/Tavolux"); }
    QStringList RecoveryFiles() const {
        return QDir(WorkDir()).entryList({"_Recupero-*.Txt"}, QDir::Files, QDir::Name);
    }
    static QByteArray Read(const QString& path) {
        QByteArray bytes;
        ReadWholeFile(path, &bytes, nullptr);
        return bytes;
    }

    // Starts the program and waits until its window is up.
    std::unique_ptr<ProgramRun> Start(const QStringList& arguments) {
        auto run = std::make_unique<ProgramRun>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home_.path());
        env.insert("XDG_DATA_HOME", home_.filePath("data"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        run->process->setProcessEnvironment(env);
        run->process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run->process->start(QStringLiteral(TAVOLUX_PROGRAM_DRIVER), arguments);
        EXPECT_TRUE(run->process->waitForStarted(10000));
        run->pid = run->process->processId();
        while (!run->output.contains("ready\n") && run->process->state() == QProcess::Running) {
            if (!run->process->waitForReadyRead(20000)) break;
            run->output += run->process->readAllStandardOutput();
        }
        run->output += run->process->readAllStandardOutput();
        EXPECT_TRUE(run->output.contains("ready\n")) << run->output.toStdString();
        return run;
    }
    // Waits for the program's end: an ordinary exit, whatever ended it.
    static void Ended(ProgramRun& run) {
        ASSERT_TRUE(run.process->waitForFinished(20000));
        run.output += run.process->readAllStandardOutput();
        EXPECT_EQ(run.process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.process->exitCode(), 0);
    }
    static void Send(ProgramRun& run, int signal) {
        ASSERT_EQ(::kill(static_cast<pid_t>(run.pid), signal), 0);
        Ended(run);
    }

    QTemporaryDir home_;
};

// Text typed and not saved, then the signal: the text in the recovery file,
// the settings written. The next start asks, and takes it back; the text is
// still unsaved there, so the next signal keeps it again; a close that saves
// it removes the file.
TEST_F(SessionEnd, TheSignalKeepsTheTextForTheNextStart) {
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QDir(WorkDir()).removeRecursively();
        const QString program = home_.filePath("prog.bas");
        QFile::remove(program);

        auto typed = Start({"--type", "REM non salvato"});
        EXPECT_TRUE(typed->Said("text: REM non salvato"));
        Send(*typed, signal);
        EXPECT_TRUE(typed->output.endsWith("ready\n")) << "something was asked";
        const QString kept = RecoveryFileName(typed->pid);
        ASSERT_EQ(RecoveryFiles(), QStringList{kept});
        EXPECT_EQ(Read(QDir(WorkDir()).filePath(kept)), "REM non salvato");
        const QList<QByteArray> settings =
            Read(QDir(WorkDir()).filePath("_PicConfig.Txt")).split('\n');
        ASSERT_EQ(settings.size(), 14);  // thirteen lines, each ended
        EXPECT_EQ(settings[0], "C00000\r");

        auto offered = Start({"--answer", "yes"});
        EXPECT_TRUE(offered->Said("question: " + kRecoverQuestion));
        EXPECT_TRUE(offered->Said("text: REM non salvato"));
        EXPECT_EQ(RecoveryFiles(), QStringList{RecoveryFileName(offered->pid)});
        Send(*offered, SIGTERM);
        EXPECT_EQ(RecoveryFiles(), QStringList{RecoveryFileName(offered->pid)});

        auto saved = Start({"--answer", "yes", "--close", "--choose", program});
        Ended(*saved);
        EXPECT_EQ(Read(program), "REM non salvato");
        EXPECT_EQ(RecoveryFiles(), QStringList{});
    }
}

// Nothing unsaved: no recovery file, the settings all the same.
TEST_F(SessionEnd, NothingUnsavedLeavesNoRecoveryFile) {
    auto run = Start({});
    Send(*run, SIGTERM);
    EXPECT_EQ(RecoveryFiles(), QStringList{});
    EXPECT_TRUE(QFile::exists(QDir(WorkDir()).filePath("_PicConfig.Txt")));
}

// Two programs at once: the text one of them took back is its own while it
// runs; the other, started meanwhile, neither offers it nor removes it when
// it closes.
TEST_F(SessionEnd, TwoProgramsAtOnce) {
    auto first = Start({"--type", "REM primo"});
    Send(*first, SIGTERM);
    auto holder = Start({"--answer", "yes"});
    EXPECT_TRUE(holder->Said("text: REM primo"));

    auto other = Start({"--close"});
    Ended(*other);
    EXPECT_FALSE(other->Said("question: " + kRecoverQuestion));
    EXPECT_EQ(RecoveryFiles(), QStringList{RecoveryFileName(holder->pid)});

    Send(*holder, SIGTERM);
    EXPECT_EQ(Read(QDir(WorkDir()).filePath(RecoveryFileName(holder->pid))), "REM primo");
}

// ---- In the test's own program ------------------------------------------------

using WindowSessionEnd = WindowTest;

// A recovery file a run that has ended left, in the working folder.
QString LeaveRecoveryFile(const QByteArray& text) {
    // A process number no system gives out (above the highest pid_max).
    const QString path = JoinPath(FindWorkDir(), RecoveryFileName(0x7FFFFFF0));
    EXPECT_TRUE(WriteFileAtomically(path, text, nullptr));
    return path;
}

// The text comes back only with a Yes, and goes only when the user says
// twice that it may: never silently, never lost.
TEST_F(WindowSessionEnd, TheOfferAsksAndLosesNothingUnasked) {
    struct Case {
        std::vector<bool> answers;
        bool loaded;
    };
    const Case cases[] = {
        {{true}, true},
        {{false, false}, true},  // "may it be lost?" No: it is taken back all the same
        {{false, true}, false},
    };
    for (const Case& c : cases) {
        Seams::Reset();
        Write(Path("prog.bas"), "REM sul disco\r\n");
        Globals().CurrentFile = Path("prog.bas");
        ASSERT_TRUE(SaveSettings());
        const QString left = LeaveRecoveryFile("REM recuperato\r\n");
        for (bool answer : c.answers) Seams::AnswerNextQuestion(answer);
        Form1& f = Start();
        ASSERT_FALSE(Seams::questions.isEmpty());
        EXPECT_EQ(Seams::questions[0], kRecoverQuestion);
        EXPECT_EQ(Seams::questions.size(), static_cast<qsizetype>(c.answers.size()));
        EXPECT_FALSE(QFile::exists(left));
        EXPECT_EQ(Read(Path("prog.bas")), "REM sul disco\r\n");  // the file is not touched
        EXPECT_EQ(f.windowTitle(), Path("prog.bas"));
        if (c.loaded) {
            EXPECT_EQ(f.BasicText(), "REM recuperato\r\n");
            EXPECT_EQ(Globals().Flag_TestoModificato, 1);
            EXPECT_EQ(Read(f.RecoveryFile()), "REM recuperato\r\n");
            // Saved where it belongs: the recovery file goes.
            Seams::ChooseNextFile(Path("prog.bas"));
            f.Command2->click();
            EXPECT_EQ(Read(Path("prog.bas")), "REM recuperato\r\n");
            EXPECT_TRUE(f.RecoveryFile().isEmpty());
            EXPECT_EQ(QDir(FindWorkDir()).entryList({"_Recupero-*"}), QStringList{});
        } else {
            EXPECT_EQ(f.BasicText(), "REM sul disco\r\n");
            EXPECT_EQ(Globals().Flag_TestoModificato, 0);
        }
        ASSERT_TRUE(Close());
    }
}

// The desktop's request before it ends the session comes here too: the
// text and the settings are kept, nothing is asked, and the program goes on
// (the session may be cancelled); a normal close then removes the file.
TEST_F(WindowSessionEnd, KeepingTheWorkAsksNothing) {
    Form1& f = Start();
    Type("REM da tenere");
    Globals().TimerCalcFrequency = "4,5";
    f.KeepWorkForSessionEnd();
    EXPECT_TRUE(Seams::questions.isEmpty());
    EXPECT_TRUE(Seams::messages.isEmpty());
    ASSERT_FALSE(f.RecoveryFile().isEmpty());
    EXPECT_EQ(NamePart(f.RecoveryFile()), RecoveryFileName(QCoreApplication::applicationPid()));
    EXPECT_EQ(Read(f.RecoveryFile()), "REM da tenere");
    EXPECT_TRUE(Read(GetConfigFilePath()).contains("\r\n4,5\r\n"));

    const QString kept = f.RecoveryFile();
    Seams::ChooseNextFile("");        // the save dialog cancelled
    Seams::AnswerNextQuestion(true);  // and the changes let go
    ASSERT_TRUE(Close());
    EXPECT_FALSE(QFile::exists(kept));
}

}  // namespace
}  // namespace tavolux::shell
