/*
 * Names, parses and finds recovery files. A name is the prefix, the process number, "-count" from
 * 2 on, and the suffix. NewRecoveryFilePath tries counts from 1 until a name is free.
 * LeftRecoveryFiles keeps the files whose parsed process the caller's `running` reports as ended.
 * ProcessRunning is that check on Unix only.
 */
#include "recovery_file.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <signal.h>

#include <cerrno>
#endif

#include "platform.h"

namespace tavolux::shell {

QString RecoveryFileName(qint64 process, int count) {
    QString name = QString::fromLatin1(kRecoveryPrefix) + QString::number(process);
    // Count 1 adds nothing, so the first name carries only the process number.
    if (count > 1) name += u'-' + QString::number(count);
    return name + QString::fromLatin1(kRecoverySuffix);
}

// "_Recupero-4711-2.Txt" leaves "4711-2", split into two digit-only parts, giving 4711. A third
// part, an empty part, a non-digit or a process of 0 gives 0. Parts of at most 18 digits always
// fit a qint64.
qint64 RecoveryFileProcess(const QString& fileName) {
    const QString prefix = QString::fromLatin1(kRecoveryPrefix);
    const QString suffix = QString::fromLatin1(kRecoverySuffix);
    if (!fileName.startsWith(prefix) || !fileName.endsWith(suffix)) return 0;
    const QString middle =
        fileName.mid(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    const QStringList parts = middle.split(u'-');
    if (parts.size() > 2) return 0;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 18) return 0;
        for (QChar c : part) {
            if (c < u'0' || c > u'9') return 0;
        }
    }
    const qint64 process = parts[0].toLongLong();
    return process > 0 ? process : 0;
}

QString NewRecoveryFilePath(const QString& folder, qint64 process) {
    // Loops until a free name turns up. isSymLink also rejects a dangling link, which exists()
    // reports as absent.
    for (int count = 1;; ++count) {
        const QString path = JoinPath(folder, RecoveryFileName(process, count));
        if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()) return path;
    }
}

QStringList LeftRecoveryFiles(const QString& folder, const std::function<bool(qint64)>& running) {
    const QString pattern =
        QString::fromLatin1(kRecoveryPrefix) + u'*' + QString::fromLatin1(kRecoverySuffix);
    QStringList left;
    // The wildcard matches more than this code names, so RecoveryFileProcess filters below. Time
    // with Reversed sorts oldest first.
    const QFileInfoList files = QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Hidden,
                                                           QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : files) {
        const qint64 process = RecoveryFileProcess(file.fileName());
        if (process != 0 && !running(process)) left << file.absoluteFilePath();
    }
    return left;
}

bool ProcessRunning(qint64 process) {
#ifdef Q_OS_UNIX
    // Zero and negative numbers are refused, since kill would read them as process groups. The
    // upper bound keeps the value intact in pid_t.
    if (process <= 0 || process > 0x7FFFFFFF) return false;
    // Signal 0 sends nothing and only checks. EPERM means the process exists but belongs to
    // another user. Off Unix every process reads as ended.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
#else
    Q_UNUSED(process);
    return false;
#endif
}

}  // namespace tavolux::shell
