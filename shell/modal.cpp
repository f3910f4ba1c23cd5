/*
 * Routes the program's yes/no questions, OK messages and modal windows through the test seams.
 * Each call first offers its step to Seams, and shows the platform's message box or runs the
 * dialog's own loop only when the seams decline it. Questions go through one shared box builder,
 * so the title and default caption the seams record match what the box would show.
 */
#include "modal.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>

#include "controls.h"
#include "seams.h"
#include "shell_state.h"

namespace tavolux::shell {

namespace {

const QString kYes = QStringLiteral("Sì");
const QString kNo = QStringLiteral("No");

// An empty title falls back to the shared MsgTitle, so the seam records the same title the box
// would carry.
QString TitleOrMsgTitle(const QString& title) {
    return title.isEmpty() ? Globals().MsgTitle : title;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeQuestionBox(QWidget* parent, const QString& text,
                                             const QString& title, DefaultAnswer byDefault) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, TitleOrMsgTitle(title), text,
                                             QMessageBox::Yes | QMessageBox::No, parent);
    box->button(QMessageBox::Yes)->setText(kYes);
    box->button(QMessageBox::No)->setText(kNo);
    box->setDefaultButton(byDefault == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    // Esc and the close box answer No whatever the default, so cancelling never confirms.
    box->setEscapeButton(QMessageBox::No);
    return box;
}

bool AskYesNo(QWidget* parent, const QString& text, const QString& title, DefaultAnswer byDefault) {
    bool answer = false;
    // The seam gets the caption of the default button, "Sì" or "No", so a test can check which
    // answer Enter would give.
    const QString defaultButton = byDefault == DefaultAnswer::No ? kNo : kYes;
    if (Seams::TakeAnswer(TitleOrMsgTitle(title), text, defaultButton, &answer)) return answer;
    return MakeQuestionBox(parent, text, title, byDefault)->exec() == QMessageBox::Yes;
}

bool AskToLoseUnsavedChanges(QWidget* parent, const QString& title) {
    return AskYesNo(parent, QString::fromUtf8(kLoseChangesQuestion), title, DefaultAnswer::No);
}

void ShowOkMessage(QWidget* parent, const QString& title, const QString& text) {
    if (Seams::RecordBox(title, text)) return;
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

int RunModal(QDialog& dialog) {
    HoldToScreen(&dialog);
    Seams::WindowHook hook;
    // With the seams off, the dialog's own modal loop runs. With them on, the hook acts on the
    // shown dialog, and a dialog it leaves open is closed before result() is read.
    if (!Seams::TakeWindowHook(dialog.objectName(), &hook)) return dialog.exec();
    dialog.show();
    if (hook) hook(dialog);
    if (dialog.isVisible()) dialog.close();
    return dialog.result();
}

}  // namespace tavolux::shell
