// The text a run left unsaved when it was ended from outside (a logout, a
// shutdown, a termination signal): one file per run in the working folder,
// "_Recupero-" followed by the run's process number (and, when that name is
// taken, "-" and a count) and ".Txt", holding the BASIC text as "Salva"
// writes it. The next start offers it back; a save or a normal close
// removes it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace tavolux::shell {

inline constexpr char kRecoveryPrefix[] = "_Recupero-";
inline constexpr char kRecoverySuffix[] = ".Txt";

// "_Recupero-4711.Txt", or "_Recupero-4711-2.Txt" for `count` 2.
QString RecoveryFileName(qint64 process, int count = 1);
// The process number a recovery file's name holds; 0 for any other name.
qint64 RecoveryFileProcess(const QString& fileName);

// A free name for this run's recovery file in `folder`.
QString NewRecoveryFilePath(const QString& folder, qint64 process);

// The recovery files in `folder` whose runs have ended (`running` tells the
// process numbers still running, whose files are theirs), oldest first.
QStringList LeftRecoveryFiles(const QString& folder, const std::function<bool(qint64)>& running);

// A process of that number is running (a process of another user counts).
bool ProcessRunning(qint64 process);

}  // namespace tavolux::shell
