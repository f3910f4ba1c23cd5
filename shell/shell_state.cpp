/*
 * Holds the one shared ShellGlobals and moves six of its fields to and from the settings file in
 * the working folder. Loading parses, repairs and copies without reporting anything. SaveSettings
 * reports a failure through ShowMessage, while WriteSettings only hands back the reason. Both
 * write through the same atomic file write.
 */
#include "shell_state.h"

#include "my_msg_box.h"
#include "platform.h"
#include "text_files.h"

namespace tavolux::shell {

ShellGlobals& Globals() {
    // A function-local static, built on the first call and the same object for the rest of the
    // run.
    static ShellGlobals globals;
    return globals;
}

void LoadSettings(const PaneLook& basicPane, const PaneLook& asmPane) {
    QString path = GetConfigFilePath();
    // With no config path, the globals keep the values they already hold.
    if (path.isEmpty()) return;
    SettingsValues v = ParseSettingsFile(ReadSettingsBytes(path));
    // RepairSettings gets the file-existence check and a work-folder finder that it calls only if
    // it needs one.
    RepairSettings(v, basicPane, asmPane, RegularFileExists, [] { return FindWorkDir(); });
    ShellGlobals& g = Globals();
    g.Editor = v.editor;
    g.CurrentFile = v.CurrentFile;
    g.BackupDir = v.BackupDir;
    g.TimerCalcFrequency = v.TimerCalcFrequency;
    g.TimerCalcPrescaler = v.TimerCalcPrescaler;
    g.TimerCalcTMR0 = v.TimerCalcTMR0;
}

namespace {

bool WriteSettingsFile(const QString& path, QString* error) {
    const ShellGlobals& g = Globals();
    // Aggregate initialisation, so the order must match the field order of SettingsValues.
    SettingsValues v{
        g.Editor,       g.CurrentFile, g.BackupDir, g.TimerCalcFrequency, g.TimerCalcPrescaler,
        g.TimerCalcTMR0};
    return WriteFileAtomically(path, FormatSettingsFile(v), error);
}

}  // namespace

bool SaveSettings() {
    QString path = GetConfigFilePath();
    ShellGlobals& g = Globals();
    if (path.isEmpty()) {
        // Said once a run: every later save would only say it again.
        if (!g.NoWorkDirSaid) ShowMessage(QString::fromUtf8(kNoWorkDirForSettings));
        // Set whether or not the message was just shown, so every later save stays silent.
        g.NoWorkDirSaid = true;
        return false;
    }
    QString error;
    if (WriteSettingsFile(path, &error)) return true;
    ShowMessage(QStringLiteral("Impossibile salvare le impostazioni in ") + path +
                QStringLiteral("\r\nErrore: ") + error);
    return false;
}

bool WriteSettings(QString* error) {
    const QString path = GetConfigFilePath();
    if (path.isEmpty()) {
        if (error) *error = QString::fromUtf8(kNoWorkDirForSettings);
        return false;
    }
    QString reason;
    if (WriteSettingsFile(path, &reason)) return true;
    if (error) {
        *error = QStringLiteral("Impossibile salvare le impostazioni in ") + path +
                 QStringLiteral("\r\nErrore: ") + reason;
    }
    return false;
}

}  // namespace tavolux::shell
