// Controls that several windows build alike.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tavolux::shell {

// A named command button that is never default nor auto-default: in a
// dialog, Enter in a text box then presses no button.
QPushButton* MakeCommandButton(QWidget* parent, const char* name, const QString& caption);

// An editing pane whose text is kept as given: Shift+Enter ends a line as
// Enter does, instead of breaking it with a line separator inside.
void KeepLinesPlain(QPlainTextEdit* pane);
// The pane's text as it holds it, with CR LF line ends: unlike
// toPlainText(), no-break spaces and line separators stay what they are.
QString PaneText(const QPlainTextEdit& pane);

// The room a window about to open has on the screen: the free area of the
// main window's screen (or the primary one), less the frame the window
// system draws around a window, as it drew it around the main window.
QSize WindowRoom();
// Moves a window about to open to the centre of that screen, wholly on it
// wherever it fits.
void OpenOnScreen(QWidget* window);

// A window about to open that is larger than its room on the screen (a
// screen scaled up, or a small one) is held to it and opened wholly on it:
// a window that lays its controls out for any size (no fixed size, a
// minimum that fits) takes the room; any other keeps its controls where they
// are, on a surface that scrolls. A window that fits is left as it is.
void HoldToScreen(QWidget* window);

// True where a click at `pos` (in the window's coordinates) falls on the
// window's own background, also when the window is held to the screen and
// its controls stand on a scrolled surface.
bool IsWindowBackground(QWidget* window, const QPoint& pos);

}  // namespace tavolux::shell
