// Tavolux: the main window is the program's only start-up window.
#include <QApplication>

#include "program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavolux"));
    return tavolux::shell::RunProgram(app);
}
