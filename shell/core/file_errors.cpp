/*
 * Turns a failed file call into one Italian sentence. SystemErrorOf recovers the errno behind a
 * QFileDevice's error text by comparing that text with the system's text for each number from 1 to
 * 200. When nothing matches, it falls back to the errno the caller read. FileErrorText then maps
 * the number through a table that groups errors by what the user can do about them. A number the
 * table lacks comes back as a numbered message, and 0 comes back as an unknown error.
 */
#include "file_errors.h"

#include <QFileDevice>
#include <cerrno>
#include <initializer_list>

namespace tavolux::shell {

namespace {

// One sentence shared by every errno value that calls for the same remedy, for example ENOSPC and
// EDQUOT, which both give "il disco è pieno".
struct Reason {
    std::initializer_list<int> errors;
    const char* sentence;  // UTF-8
};

// Every error a file of the editor can run into, by what the user can do
// about it.
const Reason kReasons[] = {
    {{ENOENT}, "il file o la cartella non esiste"},
    {{ENOTDIR}, "il percorso non è valido: una sua parte non è una cartella"},
    {{EACCES, EPERM},
     "accesso negato: il file o la cartella è di sola lettura o appartiene a un altro utente"},
    {{EROFS}, "il disco è di sola lettura"},
    {{ENOSPC, EDQUOT}, "il disco è pieno"},
    {{EFBIG}, "il file supera la dimensione massima consentita"},
    {{ENAMETOOLONG}, "il nome del file è troppo lungo"},
    {{EEXIST}, "esiste già un file o una cartella con questo nome"},
    {{EBUSY, ETXTBSY}, "il file o il disco è occupato da un altro programma"},
    {{EIO}, "errore di lettura o scrittura sul disco"},
    {{EISDIR}, "il nome indicato è una cartella, non un file"},
    {{ELOOP}, "il percorso passa per troppi collegamenti simbolici"},
    {{EMFILE, ENFILE}, "ci sono troppi file aperti"},
    {{ENOMEM}, "memoria insufficiente"},
    {{ENXIO, ENODEV}, "il dispositivo non è disponibile"},
    {{EINVAL}, "il nome del file non è valido per questo disco"},
};

// The highest errno searched when only Qt's text is known.
constexpr int kHighestSystemError = 200;

}  // namespace

// Searches the groups in table order and returns the first sentence whose group holds the number.
QString FileErrorText(int systemError) {
    for (const Reason& reason : kReasons) {
        for (int error : reason.errors) {
            if (error == systemError) return QString::fromUtf8(reason.sentence);
        }
    }
    // Checked only after the table, which holds only named errno constants.
    if (systemError == 0) return QStringLiteral("errore sconosciuto");
    return QStringLiteral("errore del sistema numero ") + QString::number(systemError);
}

// qt_error_string(n) is the system's text for number n, so matching it turns Qt's text back into
// the number. An empty text, or one that no number up to kHighestSystemError produces, falls back
// to errnoAfterCall.
int SystemErrorOf(const QFileDevice& file, int errnoAfterCall) {
    const QString text = file.errorString();
    if (!text.isEmpty()) {
        // The first number whose text matches is the one returned.
        for (int error = 1; error <= kHighestSystemError; ++error) {
            if (qt_error_string(error) == text) return error;
        }
    }
    return errnoAfterCall;
}

}  // namespace tavolux::shell
