/*
 * Helpers shared by the windows: command buttons that never act as default, panes where
 * Shift+Enter ends a line as Enter does, and placement of a window about to open on the main
 * window's screen. HoldToScreen measures the window against WindowRoom, then either shrinks it or
 * moves its controls onto a fixed-size surface in a scroll area, and places it through
 * OpenOnScreen. The surface is marked by its object name.
 */
#include "controls.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "layout.h"
#include "shell_state.h"
#include "text_files.h"

namespace tavolux::shell {

namespace {

class PlainLineEnds : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            !(key->modifiers() & Qt::ShiftModifier)) {
            return false;
        }
        // The copy keeps the key, text, repeat flag and count but drops Shift, so when it passes
        // this filter again on its way to the pane it is let through; the original is then
        // consumed.
        QKeyEvent plain(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ShiftModifier,
                        key->text(), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(watched, &plain);
        return true;
    }
};

}  // namespace

QPushButton* MakeCommandButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace tavolux::shell

namespace tavolux::shell {

void KeepLinesPlain(QPlainTextEdit* pane) {
    pane->installEventFilter(new PlainLineEnds(pane));
}

QString PaneText(const QPlainTextEdit& pane) {
    return FromPaneText(pane.document()->toRawText());
}

namespace {

QScreen* MainScreen() {
    const QWidget* main = Globals().MainWindow;
    // Falls back to the primary screen when there is no main window yet; even that can be null,
    // which the callers check.
    return main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
}

// What the window system adds around a window; nothing is known before
// the main window is shown.
QSize FrameExtra() {
    const QWidget* main = Globals().MainWindow;
    // A main window that is not shown has no frame yet, so room and placement then leave the frame
    // out.
    if (!main || !main->isVisible()) return QSize(0, 0);
    return main->frameGeometry().size() - main->geometry().size();
}

}  // namespace

QSize WindowRoom() {
    const QScreen* screen = MainScreen();
    if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return RoomOnScreen(screen->availableGeometry(), FrameExtra());
}

void OpenOnScreen(QWidget* window) {
    const QScreen* screen = MainScreen();
    if (!screen) return;
    const QSize frame = window->size() + FrameExtra();
    const QPoint at = PlaceOnScreen(frame, screen->availableGeometry());
    window->move(at);  // the frame's top-left corner
}

namespace {

const QString kHeldSurface = QStringLiteral("HeldToScreenSurface");

// Moves the window's controls onto a surface of the window's size, in a
// scroll area that fills the window; done once.
QWidget* ScrolledSurface(QWidget* window) {
    // A window that is already held keeps its surface, so a repeated call moves nothing a second
    // time.
    if (auto* area = window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (area->widget() && area->widget()->objectName() == kHeldSurface) return area->widget();
    }
    auto* surface = new QWidget;
    surface->setObjectName(kHeldSurface);
    surface->setPalette(window->palette());
    surface->setAutoFillBackground(true);
    surface->setFont(window->font());
    // The list is copied before the loop because reparenting removes each child from the window's
    // children.
    const QList<QObject*> children = window->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow()) continue;
        // setParent hides a widget, so each control's own visibility is saved and then restored.
        const bool hidden = control->isHidden();
        control->setParent(surface);
        control->setVisible(!hidden);
    }
    // The surface keeps the window's original size, so every control stays at the coordinates it
    // was given.
    surface->setFixedSize(window->size());
    auto* area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(surface);
    // Mouse movements over the surface reach the window as before.
    surface->setMouseTracking(window->hasMouseTracking());
    area->viewport()->setMouseTracking(window->hasMouseTracking());
    auto* fill = new QVBoxLayout(window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(area);
    // Without this, a window of fixed size could not be resized down to its room.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return surface;
}

}  // namespace

void HoldToScreen(QWidget* window) {
    const QSize room = WindowRoom();
    const QSize whole = window->size();
    if (whole.width() <= room.width() && whole.height() <= room.height()) return;
    // Example: a window given a fixed size has equal minimum and maximum and no layout, so it
    // takes the scrolled surface; after that it has a layout, and a later call only resizes it.
    const QSize least = window->layout() ? window->layout()->minimumSize() : window->minimumSize();
    const bool laysItselfOut = window->minimumSize() != window->maximumSize() &&
                               least.width() <= room.width() && least.height() <= room.height();
    if (laysItselfOut || window->layout()) {
        window->resize(whole.boundedTo(room));
    } else {
        const QWidget* surface = ScrolledSurface(window);
        window->resize(ScrollingWindowSize(
            surface->size(), room, window->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    }
    OpenOnScreen(window);
}

bool IsWindowBackground(QWidget* window, const QPoint& pos) {
    const QWidget* at = window->childAt(pos);
    // Over a held window, childAt finds the surface wherever no control stands, and that counts as
    // background.
    return !at || at->objectName() == kHeldSurface;
}

}  // namespace tavolux::shell
