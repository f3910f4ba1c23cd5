#include "program.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "form1.h"
#include "shell_state.h"

namespace tavolux::shell {

namespace {

#ifdef Q_OS_UNIX

// SIGTERM and SIGHUP, which a logout or a shutdown sends, become an ordinary
// event: the handler only writes a byte into a pipe, and the event loop,
// watching the pipe, does the work.
int signalPipe[2] = {-1, -1};
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP};

void WriteSignalByte(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

void HandleEndingSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kEndingSignals) ::sigaction(signal, &action, nullptr);
}

// Calls `onEnd` from the event loop when an ending signal arrives; a second
// signal while it works ends the program at once.
void WatchEndingSignals(QObject* owner, std::function<void()> onEnd) {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner,
                     [notifier, onEnd = std::move(onEnd)] {
                         char bytes[16];
                         while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
                         }
                         notifier->setEnabled(false);
                         HandleEndingSignals(SIG_DFL);
                         onEnd();
                     });
    HandleEndingSignals(WriteSignalByte);
}

#else

void WatchEndingSignals(QObject*, std::function<void()>) {}

#endif

}  // namespace

int RunProgram(QApplication& app, const std::function<void(Form1&)>& started) {
    Form1 form;
    form.Form1_Form_Load(QApplication::arguments().mid(1));
    form.show();

    // The desktop asks before it ends the session; the session may still be
    // cancelled, so the program goes on.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager&) { form.KeepWorkForSessionEnd(); });
    WatchEndingSignals(&form, [&form] {
        form.KeepWorkForSessionEnd();
        Globals().Flag_AppClosing = true;
        QCoreApplication::exit(0);  // every window, modal ones too, closes unasked
    });

    if (started) started(form);
    return app.exec();
}

}  // namespace tavolux::shell
