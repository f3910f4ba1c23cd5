// The table from the system's errors to the sentences the windows show.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "file_errors.h"

namespace tavolux::shell {
namespace {

TEST(ShellFileErrors, EachErrorHasItsItalianSentence) {
    struct Case {
        int error;
        const char* sentence;
    };
    const Case cases[] = {
        {ENOENT, "il file o la cartella non esiste"},
        {ENOTDIR, "il percorso non è valido: una sua parte non è una cartella"},
        {EACCES,
         "accesso negato: il file o la cartella è di sola lettura o appartiene a un altro utente"},
        {EPERM,
         "accesso negato: il file o la cartella è di sola lettura o appartiene a un altro utente"},
        {EROFS, "il disco è di sola lettura"},
        {ENOSPC, "il disco è pieno"},
        {EDQUOT, "il disco è pieno"},
        {EFBIG, "il file supera la dimensione massima consentita"},
        {ENAMETOOLONG, "il nome del file è troppo lungo"},
        {EEXIST, "esiste già un file o una cartella con questo nome"},
        {EBUSY, "il file o il disco è occupato da un altro programma"},
        {ETXTBSY, "il file o il disco è occupato da un altro programma"},
        {EIO, "errore di lettura o scrittura sul disco"},
        {EISDIR, "il nome indicato è una cartella, non un file"},
        {ELOOP, "il percorso passa per troppi collegamenti simbolici"},
        {EMFILE, "ci sono troppi file aperti"},
        {ENOMEM, "memoria insufficiente"},
        {ENXIO, "il dispositivo non è disponibile"},
        {EINVAL, "il nome del file non è valido per questo disco"},
        // Not in the table: said with its number.
        {EDOM, "errore del sistema numero 33"},
        {0, "errore sconosciuto"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileErrorText(c.error), c.sentence) << c.error;
}

// The error a failed call ran into, from Qt's text for it (the system's
// text, in the system's language), or else from errno read after the call.
TEST(ShellFileErrors, TheErrorOfAFailedCall) {
    QTemporaryDir root;
    QFile missing(root.filePath("missing.bas"));
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(SystemErrorOf(missing, 0), ENOENT);
    QFile taken(root.filePath("taken.bas"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    ASSERT_FALSE(taken.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    EXPECT_EQ(SystemErrorOf(taken, 0), EEXIST);
    // No text of the system's: errno tells.
    QFile untouched(root.filePath("untouched.bas"));
    EXPECT_EQ(SystemErrorOf(untouched, EFBIG), EFBIG);
    EXPECT_EQ(SystemErrorOf(untouched, 0), 0);
}

}  // namespace
}  // namespace tavolux::shell
