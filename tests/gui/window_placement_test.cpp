#include "windows/window_placement.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "windows/advanced_options_window.h"
#include "windows/display_view.h"
#include "windows/main_window.h"

namespace pemblor {
namespace {

// A 1600 x 900 screen with a panel at the top, as the window manager reports its free area.
const QRect Screen(0, 24, 1600, 876);

TEST(PlaceBeside, OnTheScreenBesideTheMainWindowAndOverNoOtherNewWindow) {
    const QSize options(440, 520), view(720, 560);
    struct Case {
        const char* Name;
        QRect Main;
        std::vector<QRect> Taken;
        QSize Frame;
        QPoint Expected;
    };
    const Case cases[] = {
        // Room on the right: beside it, tops aligned.
        {"left of screen", QRect(10, 30, 800, 520), {}, options, QPoint(818, 30)},
        // Centred, no side has room: as far right as the screen lets it, never past its edge.
        {"centred", QRect(400, 190, 800, 520), {}, options, QPoint(1600 - 440, 190)},
        // Flush right: the left side.
        {"right of screen", QRect(800, 30, 800, 520), {}, view, QPoint(72, 30)},
        // The options window already right of the main window: the view goes below the main
        // window, not over the options.
        {"second window",
         QRect(10, 30, 600, 400),
         {QRect(618, 30, 440, 400)},
         QSize(720, 400),
         QPoint(10, 438)},
        // No free place at all: over the main window rather than over the options.
        {"full screen", QRect(0, 24, 1000, 876), {QRect(1008, 24, 440, 520)}, view, QPoint(0, 24)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QPoint at = PlaceBeside(c.Frame, c.Main, Screen, c.Taken);
        const QRect placed(at, c.Frame);
        EXPECT_TRUE(Screen.contains(placed)) << at.x() << "," << at.y();
        for (const QRect& other : c.Taken) EXPECT_FALSE(placed.intersects(other));
        EXPECT_EQ(at, c.Expected) << at.x() << "," << at.y();
    }
}

TEST(NewWindows, ComeBackWhereTheUserLeftThemAndTheViewKeepsItsToolBarReadable) {
    QSettings(QStringLiteral("pemblor"), QStringLiteral("pemblor")).clear();
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    QRect left;
    {
        MainWindow window{dialogs, links};
        window.show();
        window.View.OpenDisplayView();
        DisplayView* view = window.View.DisplayViewWindow();
        // Narrower than its tool bar it cannot get: every caption stays whole.
        view->resize(200, 300);
        EXPECT_GE(view->width(), view->layout()->itemAt(0)->sizeHint().width());
        view->setGeometry(40, 50, 500, 300);
        left = view->geometry();
        view->close();
    }
    MainWindow again{dialogs, links};
    again.show();
    again.View.OpenDisplayView();
    EXPECT_EQ(again.View.DisplayViewWindow()->geometry(), left);
}

}  // namespace
}  // namespace pemblor
