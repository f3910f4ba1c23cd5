// The program as it runs, started whole by the tests that end its session:
// the same run as the real program's, with its modal steps answered ahead.
//
//   --type TEXT     typed into the BASIC pane once the window is shown
//   --answer yes|no the next question's answer (repeatable, in order)
//   --choose PATH   the next file dialog's choice (repeatable)
//   --close         closes the window as its close box does, once started
//
// Once started it prints every question asked so far ("question: ..."), the
// BASIC pane's text ("text: ...", line ends as \n) and "ready".
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "form1.h"
#include "program.h"
#include "seams.h"

using tavolux::shell::Form1;
using tavolux::shell::Seams;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavolux"));
    Seams::Enable();
    QString typed;
    bool close = false;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        const QString value = i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (option == u"--type") {
            typed = value, ++i;
        } else if (option == u"--answer") {
            Seams::AnswerNextQuestion(value == u"yes"), ++i;
        } else if (option == u"--choose") {
            Seams::ChooseNextFile(value), ++i;
        } else if (option == u"--close") {
            close = true;
        }
    }
    return tavolux::shell::RunProgram(app, [&](Form1& form) {
        if (!typed.isEmpty()) QTest::keyClicks(form.TextBasic, typed);
        for (const QString& question : Seams::questions) {
            std::printf("question: %s\n", qUtf8Printable(question));
        }
        QString text = form.BasicText();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        std::printf("text: %s\nready\n", qUtf8Printable(text));
        std::fflush(stdout);
        if (close) QTimer::singleShot(0, &form, [&form] { form.close(); });
    });
}
