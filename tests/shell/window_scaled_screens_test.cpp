// The windows on the screen sizes the README names, scaled by the factor in
// the test's environment (QT_SCALE_FACTOR; see CMakeLists.txt, which runs
// these tests once for each factor): the two button columns of the main
// window never overlap, and every dialog opens wholly on the screen's free
// area, with every control on it or within a scroll's reach.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "controls.h"
#include "form3.h"
#include "form4.h"
#include "form9.h"
#include "form_select_file.h"
#include "help_windows.h"
#include "my_msg_box.h"
#include "screen_checks.h"
#include "window_fixture.h"

namespace tavolux::shell {
namespace {

using testing::ExpectWhollyOnScreen;

class ScaledScreens : public WindowTest {
  protected:
    // The help viewer (Form4) and wait-calculator (Form9) windows stay open beside the main
    // window, so any that a failing test leaves behind are deleted here before the base teardown
    // runs.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<help::Form4*>(w) || qobject_cast<help::Form9*>(w)) delete w;
        }
        WindowTest::TearDown();
    }
    // The main window started on `screen`, as the program starts it.
    Form1& StartOn(QScreen* screen) {
        // The previous main window is destroyed before the globals are replaced, so each screen
        // starts from fresh settings and no window still uses the old ones.
        form_.reset();
        Globals() = ShellGlobals();
        form_ = std::make_unique<Form1>();
        // The window is bound to the screen and moved to the top-left of its available geometry,
        // so it begins inside that screen's free area and not on whatever screen it was created
        // on.
        form_->setScreen(screen);
        form_->move(screen->availableGeometry().topLeft());
        form_->Form1_Form_Load({QStringLiteral("PROBE")});
        form_->show();
        QApplication::processEvents();
        return *form_;
    }
    // The hook is registered before `open` runs because the dialog appears during the click;
    // `seen` makes the check fail if no dialog opened at all.
    void ExpectModalWindowOnScreen(const std::function<void()>& open) {
        bool seen = false;
        Seams::OnNextWindow([&](QDialog& d) {
            seen = true;
            ExpectWhollyOnScreen(&d);
        });
        open();
        EXPECT_TRUE(seen);
    }
};

// Used as the trace label, so a failure names the screen's name, its pixel size and the scale
// factor in effect.
QString Describe(const QScreen* screen) {
    return QStringLiteral("%1 (%2 x %3 at a scale of %4)")
        .arg(screen->name())
        .arg(screen->geometry().width())
        .arg(screen->geometry().height())
        .arg(qgetenv("QT_SCALE_FACTOR"));
}

TEST_F(ScaledScreens, TheButtonColumnsNeverOverlap) {
    // Both checks walk each screen in turn; this one requires exactly three.
    ASSERT_EQ(QGuiApplication::screens().size(), 3);
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(Describe(screen).toStdString());
        Form1& f = StartOn(screen);
        const QList<QWidget*> bas = {f.Label2,    f.Command2, f.Command3,  f.Command4, f.Command7,
                                     f.Command10, f.ProgTMR0, f.Command14, f.Command11};
        const QList<QWidget*> asmColumn = {f.Label1,   f.Command5, f.Command8,  f.Command9,
                                           f.Command1, f.Command6, f.Command12, f.Command13};
        for (const QList<QWidget*>& column : {bas, asmColumn}) {
            for (qsizetype i = 0; i < column.size(); ++i) {
                const QString name = column[i]->objectName();
                EXPECT_TRUE(f.rect().contains(column[i]->geometry())) << name.toStdString();
                // Each caption fits its control.
                EXPECT_GE(column[i]->height(), column[i]->fontMetrics().height())
                    << name.toStdString();
                // QRect::bottom() is top + height - 1, so the + 1 makes this a strict no-overlap
                // test: a control at y = 10 with height 20 has bottom 29, and the next control
                // must start at 30 or lower down.
                if (i > 0) {
                    EXPECT_GE(column[i]->y(), column[i - 1]->geometry().bottom() + 1)
                        << name.toStdString();
                }
            }
        }
        for (QWidget* a : bas) {
            for (QWidget* b : asmColumn) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " over " << b->objectName().toStdString();
            }
        }
        // The panes leave the columns alone, in every layout.
        for (int press = 0; press < 4; ++press) {
            // The panes are checked in the starting layout and after each of three Command6
            // clicks; the fourth click only moves on to the next screen. A hidden pane is skipped.
            for (QWidget* pane :
                 {static_cast<QWidget*>(f.TextBasic), static_cast<QWidget*>(f.TextASM)}) {
                if (!pane->isVisible()) continue;
                for (QWidget* control : bas + asmColumn) {
                    EXPECT_FALSE(pane->geometry().intersects(control->geometry()))
                        << pane->objectName().toStdString() << " over "
                        << control->objectName().toStdString() << " after " << press;
                }
            }
            f.Command6->click();
        }
        // The frame geometry includes the window decoration, so the whole window, not just its
        // client area, must fit the free area.
        EXPECT_LE(f.frameGeometry().width(), screen->availableGeometry().width());
        EXPECT_LE(f.frameGeometry().height(), screen->availableGeometry().height());
        ASSERT_TRUE(Close());
    }
}

TEST_F(ScaledScreens, EveryDialogOpensWhollyOnTheScreen) {
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(Describe(screen).toStdString());
        Form1& f = StartOn(screen);
        // Each of these four buttons opens a modal dialog, checked by the hook.
        for (QPushButton* button : {f.Command10, f.ProgTMR0, f.Command13, f.Command14}) {
            SCOPED_TRACE(button->text().toStdString());
            ExpectModalWindowOnScreen([button] { button->click(); });
        }
        bool picked = false;
        // The settings dialog opens from a click on Label2. Inside its hook a second hook is set
        // before the double-click on Text1[0] opens the picker, so the picker is checked while the
        // settings dialog is still open.
        Seams::OnNextWindow([&](QDialog& settings) {
            ExpectWhollyOnScreen(&settings);
            Seams::OnNextWindow([&](QDialog& picker) {
                picked = true;
                ExpectWhollyOnScreen(&picker);
            });
            QTest::mouseDClick(static_cast<Form3&>(settings).Text1[0], Qt::LeftButton);
        });
        QTest::mouseClick(f.Label2, Qt::LeftButton);
        EXPECT_TRUE(picked);

        // The file dialog as "Salva" opens it, its buttons in the window.
        Seams::ShowNextFileDialog();
        // The file dialog must be on screen, and its OK and cancel buttons must lie inside its own
        // rectangle.
        Seams::OnNextWindow([&](QDialog& d) {
            auto& files = static_cast<FormSelectFile&>(d);
            ExpectWhollyOnScreen(&files);
            for (QPushButton* b : {files.BTNOK, files.BTNAnnulla}) {
                EXPECT_TRUE(files.rect().contains(b->geometry())) << b->text().toStdString();
            }
        });
        Type("REM x");
        f.Command2->click();
        // The typed text was never saved, so the modified flag is cleared to keep the later Close
        // from meeting unsaved text.
        Globals().Flag_TestoModificato = 0;

        // The message window, as the program shows it.
        MyMsgBox message(&f);
        // HoldToScreen is applied before show(), so the check sees the position the program would
        // give the window.
        HoldToScreen(&message);
        message.show();
        ExpectWhollyOnScreen(&message);

        // The two windows that stay open beside the main one.
        f.Command4->click();
        // Only visible viewers are checked.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* viewer = qobject_cast<help::Form4*>(w); viewer && viewer->isVisible()) {
                ExpectWhollyOnScreen(viewer);
            }
        }
        help::ShowWaitCalculator();
        ExpectWhollyOnScreen(help::OpenWaitCalculator());
        // These windows are deleted here so the next screen starts with none open.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<help::Form4*>(w) || qobject_cast<help::Form9*>(w)) delete w;
        }
        ASSERT_TRUE(Close());
    }
}

}  // namespace
}  // namespace tavolux::shell
