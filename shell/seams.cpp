/*
 * Keeps the seams' state in file-static queues and public record lists. Tests fill the queues
 * through the Answer, Choose and OnNext calls. The windows' Take and Record calls then each
 * consume at most one queued item per modal step, record what was asked, and count steps nobody
 * answered ahead. Every Take and Record call returns false while the seams are off, which tells
 * the caller to show the real window. Reset clears queues, records, hooks, print target and
 * seeding, but leaves the enabled switch as it is.
 */
#include "seams.h"

#include <QQueue>
#include <optional>

namespace tavolux::shell {

namespace {

bool enabled = false;
QQueue<bool> answers;
QQueue<std::optional<QString>> files;  // nothing: the real dialog
QQueue<Seams::WindowHook> windowHooks;
Seams::PrintTarget target = Seams::PrintTarget::System;
QString pdfPath;
std::function<void(const QString&)> messageHook;
// Random() serves this generator only after SeedRandom; otherwise it serves the global one.
QRandomGenerator seeded;
bool isSeeded = false;

}  // namespace

QStringList Seams::questions;
QStringList Seams::questionTitles;
QStringList Seams::questionDefaults;
QStringList Seams::messages;
QStringList Seams::boxTitles;
QStringList Seams::boxTexts;
QStringList Seams::fileTitles;
QStringList Seams::proposedFiles;
QStringList Seams::windows;
int Seams::unansweredQuestions = 0;
int Seams::unansweredFileDialogs = 0;
int Seams::unhandledWindows = 0;

void Seams::Enable() {
    enabled = true;
}
bool Seams::Enabled() {
    return enabled;
}

// The enabled flag is untouched, so a test suite enables once and resets between tests.
void Seams::Reset() {
    answers.clear();
    files.clear();
    windowHooks.clear();
    target = PrintTarget::System;
    pdfPath.clear();
    messageHook = nullptr;
    isSeeded = false;
    questions.clear();
    questionTitles.clear();
    questionDefaults.clear();
    messages.clear();
    boxTitles.clear();
    boxTexts.clear();
    fileTitles.clear();
    proposedFiles.clear();
    windows.clear();
    unansweredQuestions = 0;
    unansweredFileDialogs = 0;
    unhandledWindows = 0;
}

void Seams::AnswerNextQuestion(bool yes) {
    answers.enqueue(yes);
}
void Seams::ChooseNextFile(const QString& path) {
    files.enqueue(path);
}
void Seams::ShowNextFileDialog() {
    files.enqueue(std::nullopt);
}
void Seams::OnNextWindow(WindowHook hook) {
    windowHooks.enqueue(std::move(hook));
}

void Seams::PrintIntoPdf(const QString& path) {
    target = PrintTarget::Pdf;
    pdfPath = path;
}

void Seams::PrintWithNoPrinter() {
    target = PrintTarget::NoPrinter;
}

void Seams::OnMessage(std::function<void(const QString&)> hook) {
    messageHook = std::move(hook);
}

void Seams::SeedRandom(quint32 seed) {
    seeded.seed(seed);
    isSeeded = true;
}

bool Seams::TakeAnswer(const QString& title, const QString& question, const QString& defaultButton,
                       bool* answer) {
    if (!enabled) return false;
    questions << question;
    questionTitles << title;
    questionDefaults << defaultButton;
    if (answers.isEmpty()) {
        // An unanswered question is counted and gets No, the same answer as the real box's escape
        // button.
        ++unansweredQuestions;
        *answer = false;
    } else {
        *answer = answers.dequeue();
    }
    return true;
}

bool Seams::TakeFile(const QString& title, const QString& proposed, QString* path) {
    if (!enabled) return false;
    fileTitles << title;
    proposedFiles << proposed;
    // An empty queue yields no file and still returns true, so no real dialog opens.
    if (files.isEmpty()) {
        ++unansweredFileDialogs;
        path->clear();
        return true;
    }
    const std::optional<QString> answer = files.dequeue();
    // A queued nullopt from ShowNextFileDialog returns false so the caller runs its real dialog.
    // The title and proposal are already recorded by then.
    if (!answer) return false;
    *path = *answer;
    return true;
}

bool Seams::TakeWindowHook(const QString& name, WindowHook* hook) {
    if (!enabled) return false;
    windows << name;
    if (windowHooks.isEmpty()) {
        // With no hook, RunModal shows the window and closes it at once.
        ++unhandledWindows;
        *hook = nullptr;
    } else {
        *hook = windowHooks.dequeue();
    }
    return true;
}

bool Seams::RecordBox(const QString& title, const QString& text) {
    if (!enabled) return false;
    boxTitles << title;
    boxTexts << text;
    return true;
}

Seams::PrintTarget Seams::Target() {
    return target;
}
QString Seams::PdfPath() {
    return pdfPath;
}

// Only ShowMessage calls this, and only while Enabled(). The hook therefore runs while the panes
// are dimmed.
void Seams::RecordMessage(const QString& text) {
    messages << text;
    if (messageHook) messageHook(text);
}

QRandomGenerator& Seams::Random() {
    return isSeeded ? seeded : *QRandomGenerator::global();
}

}  // namespace tavolux::shell
