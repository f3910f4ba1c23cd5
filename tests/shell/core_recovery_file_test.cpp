// The recovery files' names, and which of them a start offers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "recovery_file.h"

namespace tavolux::shell {
namespace {

TEST(ShellRecoveryFile, NamesGiveTheirRunsNumber) {
    EXPECT_EQ(RecoveryFileName(4711), "_Recupero-4711.Txt");
    EXPECT_EQ(RecoveryFileName(4711, 2), "_Recupero-4711-2.Txt");
    // Only an exact name gives a number: "_Recupero-", digits, an optional "-digits", then ".Txt"
    // with that case. Anything else gives 0, and "_Recupero-0.Txt" gives 0 as well.
    const std::pair<const char*, qint64> cases[] = {
        {"_Recupero-4711.Txt", 4711}, {"_Recupero-4711-2.Txt", 4711}, {"_Recupero-0.Txt", 0},
        {"_Recupero-.Txt", 0},        {"_Recupero-47a1.Txt", 0},      {"_Recupero-1-2-3.Txt", 0},
        {"_Recupero-4711.txt", 0},    {"Recupero-4711.Txt", 0},       {"_PicConfig.Txt", 0},
    };
    for (const auto& [name, process] : cases) {
        EXPECT_EQ(RecoveryFileProcess(name), process) << name;
    }
}

// The files of runs that have ended, oldest first; a running program's own
// file is its own, and a name already taken is never reused.
TEST(ShellRecoveryFile, AStartOffersTheFilesOfRunsThatEnded) {
    QTemporaryDir folder;
    // Writes a small file and moves its modification time back by age seconds, so the test sets
    // the oldest-first order itself.
    auto make = [&](const QString& name, int age) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("REM");
        file.flush();
        file.setFileTime(QDateTime::currentDateTime().addSecs(-age),
                         QFileDevice::FileModificationTime);
    };
    make("_Recupero-10.Txt", 30);
    make("_Recupero-20.Txt", 60);
    make("_Recupero-30-2.Txt", 10);
    make("_Recupero-x.Txt", 90);
    make("altro.Txt", 90);
    // Only process 20 counts as running, so its file is left out even though it is the oldest
    // recovery name. The 30-second-old file of 10 then comes before the 10-second-old "-2" file of
    // 30.
    const auto running = [](qint64 process) { return process == 20; };
    EXPECT_EQ(
        LeftRecoveryFiles(folder.path(), running),
        QStringList({folder.filePath("_Recupero-10.Txt"), folder.filePath("_Recupero-30-2.Txt")}));
    // Process 10 already has a file, so its next name takes "-2". Process 11 has none and gets the
    // plain name.
    EXPECT_EQ(NewRecoveryFilePath(folder.path(), 10), folder.filePath("_Recupero-10-2.Txt"));
    EXPECT_EQ(NewRecoveryFilePath(folder.path(), 11), folder.filePath("_Recupero-11.Txt"));
    EXPECT_TRUE(ProcessRunning(QCoreApplication::applicationPid()));
    EXPECT_FALSE(ProcessRunning(0x7FFFFFF0));
}

}  // namespace
}  // namespace tavolux::shell
