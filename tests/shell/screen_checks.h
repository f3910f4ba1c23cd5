// Checks of a window against its screen, shared by the tests of windows on
// small and scaled screens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <string>

namespace tavolux::shell::testing {

// The scroll area whose scrolled surface is `control` or holds it, if any.
inline QScrollArea* ScrolledBy(QWidget* control, QWidget* window) {
    for (QWidget* w = control; w && w != window; w = w->parentWidget()) {
        QWidget* viewport = w->parentWidget();
        auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
        if (area && area->widget() == w) return area;
    }
    return nullptr;
}

// The window's frame lies on its screen's free area, and every control it
// shows lies inside the window, or on a surface its scroll bars reach
// wholly.
inline void ExpectWhollyOnScreen(QWidget* window) {
    const std::string name = window->objectName().toStdString();
    QApplication::processEvents();
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << name << " at " << window->frameGeometry().x() << "," << window->frameGeometry().y()
        << " size " << window->frameGeometry().width() << "x" << window->frameGeometry().height()
        << " on a screen of " << screen.width() << "x" << screen.height() << " at " << screen.x()
        << "," << screen.y();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->isWindow()) continue;
        if (QScrollArea* area = ScrolledBy(control, window)) {
            const QWidget* surface = area->widget();
            EXPECT_GE(area->horizontalScrollBar()->maximum(),
                      surface->width() - area->viewport()->width())
                << name;
            EXPECT_GE(area->verticalScrollBar()->maximum(),
                      surface->height() - area->viewport()->height())
                << name;
            continue;
        }
        const QRect at(control->mapTo(window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(window->rect().contains(at))
            << name << ": " << control->metaObject()->className() << " "
            << control->objectName().toStdString() << " at " << at.x() << "," << at.y() << " size "
            << at.width() << "x" << at.height();
    }
}

}  // namespace tavolux::shell::testing
