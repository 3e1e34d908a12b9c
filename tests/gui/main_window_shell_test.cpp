/*
 * Checks how the main window looks and behaves before any picture is opened, and how it opens,
 * hides and reuses its About and GIF windows. The Shell fixture gives each test a new MainWindow,
 * with scripted dialogs and a link handler that records targets in place of the desktop's. Buttons
 * are driven with click(), while labels and bare surfaces get mouse events from MoveOver and
 * ClickOn, so no real pointer is involved. AboutWindowOnce creates its window on first use and
 * returns the same one afterwards, so asking for it changes what HasAboutWindow would say.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "pemblor_settings.h"
#include "support/recording_link_handler.h"
#include "support/scripted_dialogs.h"
#include "windows/main_window.h"
#include "windows/gif_window.h"
#include "windows/about_window.h"
#include "windows/window_kit.h"

namespace pemblor {
namespace {

struct Shell : ::testing::Test {
    ScriptedDialogs dialogs;
    RecordingLinkHandler links;
    MainWindow window{dialogs, links};
};

// Sends a hover: a move with no button held, at a point just inside the widget's corner. sendEvent
// delivers it before returning, so the colours can be checked on the next line.
void MoveOver(QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}
// Labels and plain windows have no click(), so a click is built from a press and a release at the
// same point. The release names the left button as its cause but reports no button as still held,
// as Qt does for a real one.
void ClickOn(QWidget* w) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

TEST_F(Shell, StartsWithEveryControlInItsStartState) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("VORNA Quimbarel PEMBLOR v3.90 beta*"));
    EXPECT_EQ(window.size(), QSize(792, 493));
    struct Expect {
        const char* Name;
        const char* Text;
        bool Enabled;
        bool Hidden;
    };
    const Expect expected[] = {
        {"Command3", "&Abrir", true, false},
        {"Command1", "Crea&r", true, false},
        {"Command8", "GI&F", true, false},
        {"Command6", "&Guardar", true, false},
        {"Command2", "&Salir", true, false},
        {"Command4", "Acerca", true, false},
        {"Option3", "ANSI C RGB", true, false},
        {"Option1", "ANSI C", true, false},
        {"Option2", "BASIC", true, false},
        {"Frame1", "Resolucion", true, false},
        {"Option4", "8 Bits", false, false},
        {"Option5", "16 Bits", false, false},
        {"Option6", "24 Bits", false, false},
        {"Option7", "32 Bits", false, false},
        {"Label11", "B/W", true, false},
        {"Check2", "Invertir Imagen", true, false},
        {"Frame2", "Modo", true, false},
        {"Option11", "Tabla  ", false, false},
        {"Option10", "Bin-I2C", false, false},
        {"Command9", "Agregar", true, true},
        {"Command10", "Crear", false, true},
        {"Command11", "B  o  r  r  a  r", true, true},
        {"Text1", "256", true, true},
        {"Label21", "Espacio Total", true, true},
        {"Label18", "32767", true, true},
        {"Label19", "KBits", true, true},
        {"Label22", "Espacio Restante", true, true},
        {"Label20", "Bytes", true, true},
        {"Label23", "A Sobre pasado el limite de Memoria !!", true, true},
        {"Label17", "Vista Preliminar:", true, false},
        {"Label16", "Pixeles", true, false},
        {"Label4", "X=0", true, false},
        {"Label5", "Y=0", true, false},
        {"Label3", "Vista Preliminar de Letra", true, false},
        {"Check1", "Check1", true, false},
        {"Label8", "Escaneo Profundo", true, false},
        {"Command5", "&Tipo de Letra", true, false},
        {"Command7", "Procesar &Letra", true, false},
        {"Label15", "Letra Actual:", true, false},
        {"Label14", "DejaVu Sans", true, false},
        {"Label10", "Info:", true, false},
        {"Label7", "", true, false},
        {"Label1", "TABLA:", true, false},
        {"Label6", "", true, false},
        {"Label13", "Sitios Importantes:", true, false},
    };
    for (const Expect& e : expected) {
        auto* w = window.findChild<QWidget*>(QString::fromLatin1(e.Name));
        ASSERT_NE(w, nullptr) << e.Name;
        // These classes share no text getter, so each is tried in turn, and a group box gives its
        // title. A widget of some other class would keep the empty text and match only a row that
        // expects none.
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
        if (auto* t = qobject_cast<QLineEdit*>(w)) text = t->text();
        EXPECT_EQ(text, QString::fromUtf8(e.Text)) << e.Name;
        EXPECT_EQ(w->isEnabled(), e.Enabled) << e.Name;
        // A child of a window not yet shown counts as hidden only if it was hidden itself, so this
        // works without show(). It is also independent of the enabled state: Command9 starts
        // enabled but hidden.
        EXPECT_EQ(w->isHidden(), e.Hidden) << e.Name;
    }
    EXPECT_TRUE(window.Options.basicOption_->isChecked());
    EXPECT_TRUE(window.Options.bits8Option_->isChecked());
    EXPECT_TRUE(window.Options.tableModeOption_->isChecked());
    EXPECT_FALSE(window.Options.invertCheck_->isChecked());
    EXPECT_EQ(window.Pictures.thresholdSlider_->value(), 0);
    EXPECT_EQ(window.Pictures.thresholdSlider_->maximum(), 32767);
    EXPECT_TRUE(window.Pane.tablePane_->toPlainText().isEmpty());
    EXPECT_EQ(TextColorOf(window.Pane.statusLabel_), 0x0000FFu);
    EXPECT_EQ(window.Fonts.fontPreviewBox_->size(), QSize(153, 124));
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("Command3"))->geometry(),
              QRect(8, 8, 57, 33));
}

TEST_F(Shell, LinksStartGreyAndHoverBlueOneAtATime) {
    for (QLabel* link : {window.link1Label_, window.link2Label_, window.link3Label_})
        EXPECT_EQ(TextColorOf(link), 0x404040u);
    MoveOver(window.link2Label_);
    EXPECT_EQ(TextColorOf(window.link2Label_), 0xFF0000u);
    // The pointer never touched this link, yet it leaves its start colour: hovering one link
    // repaints the others too, and 0x404040 does not come back in this test.
    EXPECT_EQ(TextColorOf(window.link1Label_), 0x000000u);
    MoveOver(window.link3Label_);  // straight from one link to the next
    EXPECT_EQ(TextColorOf(window.link2Label_), 0x000000u);
    EXPECT_EQ(TextColorOf(window.link3Label_), 0xFF0000u);
    // Controls have moves of their own; only the window's bare surface turns the links black,
    // even over the option buttons and check boxes that follow the mouse for their hover look.
    for (QWidget* control : std::initializer_list<QWidget*>{
             window.Options.ansiCOption_, window.Options.invertCheck_, window.Fonts.deepScanCheck_,
             window.Pictures.openButton_, window.Options.resolutionFrame_}) {
        // Nothing in the loop sets the hover colour again, so if one control cleared it, those
        // after it would fail too. The first name reported is the one to look at.
        MoveOver(control);
        EXPECT_EQ(TextColorOf(window.link3Label_), 0xFF0000u)
            << control->objectName().toStdString();
    }
    MoveOver(&window);
    for (QLabel* link : {window.link1Label_, window.link2Label_, window.link3Label_})
        EXPECT_EQ(TextColorOf(link), 0x000000u);
}

TEST_F(Shell, ClickingALinkHandsItsTargetToTheDesktop) {
    ClickOn(window.link1Label_);
    ClickOn(window.link2Label_);
    ClickOn(window.link3Label_);
    // Comparing the whole list checks the order as well, and fails if one click opens its target
    // twice, for instance on both press and release.
    EXPECT_EQ(links.Opened, (QStringList{QString::fromUtf8(settings::Link1Target),
                                         QString::fromUtf8(settings::Link2Target),
                                         QString::fromUtf8(settings::Link3Target)}));
    EXPECT_TRUE(window.Pane.tablePane_->toPlainText().isEmpty());
}

TEST_F(Shell, AboutWindowHidesOnAnyClickAndComesBackUnchanged) {
    // Has to come before AboutWindowOnce, which would create the window.
    EXPECT_FALSE(window.HasAboutWindow());
    window.aboutButton_->click();
    AboutWindow* about = window.AboutWindowOnce();
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Acerca"));
    for (QLabel* label :
         {about->titleLabel_, about->addressLabel_, about->madeInLabel_, about->creditsCaption_,
          about->creditsLabel_, about->thanksLabel_, about->shareLabel_}) {
        // Each turn opens the window again because the click on the previous label hid it. In the
        // first turn it is still open, so the button is also tried with the window already
        // showing.
        window.aboutButton_->click();
        EXPECT_EQ(window.AboutWindowOnce(), about);  // one instance, shown again
        EXPECT_TRUE(about->isVisible());
        ClickOn(label);
        EXPECT_FALSE(about->isVisible()) << label->objectName().toStdString();
    }
    window.aboutButton_->click();
    ClickOn(about);
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(links.Opened.isEmpty());  // the address there is plain text
}

// The About window's labels at their design places, every text inside its label.
TEST_F(Shell, AboutWindowLayout) {
    AboutWindow* about = window.AboutWindowOnce();
    EXPECT_EQ(about->size(), QSize(314, 258));
    // A null Text leaves the wording unchecked, so the credits and address rows test only the
    // place.
    struct Expect {
        QLabel* Label;
        const char* Text;
        QRect Geometry;
        bool MustFit;  // the credits are a setting, and the motto's descenders touch its edge
    };
    const Expect expected[] = {
        {about->thanksLabel_, "Gracias por el apoyo Panas", {56, 48, 233, 17}, true},
        // Drawn 9 pixels high, which no face shows whole: it gets the room up to the credits.
        {about->creditsCaption_, "CREDITOS:", {48, 64, 225, 16}, true},
        {about->creditsLabel_, nullptr, {24, 80, 281, 97}, false},
        {about->shareLabel_,
         "El conocimiento es de TODOS.... compartanlo!!!!",
         {64, 184, 217, 25},
         false},
        {about->addressLabel_, nullptr, {80, 216, 177, 17}, false},
    };
    for (const Expect& e : expected) {
        const QString name = e.Label->objectName();
        EXPECT_EQ(e.Label->geometry(), e.Geometry) << name.toStdString();
        if (e.Text != nullptr) {
            EXPECT_EQ(e.Label->text(), QString::fromLatin1(e.Text));
        }
        // Wraps the text at the label's width in the label's own font. The result is not cut to
        // the given rectangle, so a height above the label's, such as more than 17 for
        // thanksLabel_, means that lines would be lost.
        const QRect needed = QFontMetrics(e.Label->font())
                                 .boundingRect(QRect(QPoint(0, 0), e.Geometry.size()),
                                               Qt::TextWordWrap, e.Label->text());
        if (e.MustFit) {
            EXPECT_LE(needed.height(), e.Geometry.height()) << name.toStdString();
        }
    }
    EXPECT_EQ(TextColorOf(about->creditsLabel_), 0x0000C0u);
    // The title and the place of making, which have no drawn place, stay inside the frame
    // lines and clear of the labels that have one.
    EXPECT_LE(about->titleLabel_->geometry().bottom(), about->thanksLabel_->geometry().top());
    // QRect::bottom() is the last row inside the rectangle: the address label starts at 216 and is
    // 17 high, so it ends at 232. The place of making must therefore start at 233 or lower down
    // and end above row 248.
    EXPECT_GT(about->madeInLabel_->geometry().top(), about->addressLabel_->geometry().bottom());
    EXPECT_LT(about->madeInLabel_->geometry().bottom(), 248);
}

// The four lines around the button column run from (120, 120) to (960, 3120) twips.
TEST_F(Shell, ButtonColumnFrameLines) {
    // At 15 twips to a pixel the corners are (8, 8) and (64, 208), which gives the rows and
    // columns probed below. grab() paints the window without showing it, and the coordinates count
    // image pixels, so they hold for a device pixel ratio of 1.
    const QImage shot = window.grab().toImage();
    const QRgb line = qRgb(128, 128, 128);
    EXPECT_EQ(shot.pixel(30, 208), line);  // bottom, under the last button
    EXPECT_EQ(shot.pixel(64, 207), line);  // right, below the last button
    EXPECT_EQ(shot.pixel(8, 207), line);   // left
    // One pixel further out the line colour must be gone, which catches a line that is too thick
    // or drawn too far out.
    EXPECT_NE(shot.pixel(30, 209), line);
    EXPECT_NE(shot.pixel(65, 207), line);
}

// The loop hint's label at its design size, the longest hint of a picture wrapped inside it.
TEST_F(Shell, LoopHintLabelHoldsTheWholeHint) {
    EXPECT_EQ(window.Pane.loopHintLabel_->geometry(), QRect(496, 344, 145, 57));
    const QString hint =
        QStringLiteral("EL bucle necesita un formato: x = 255 ,               Y = 32");
    // The width of 145 forces the same wrapping as in the label, while the height of 1000 is only
    // spare room. What counts is the height the wrapped text takes up.
    const QRect needed =
        QFontMetrics(window.Pane.loopHintLabel_->font())
            .boundingRect(QRect(0, 0, 145, 1000), Qt::TextWordWrap | Qt::AlignTop, hint);
    EXPECT_LE(needed.height(), 57);
}

TEST_F(Shell, GifWindowOpensAndVolverHidesIt) {
    window.gifWindowButton_->click();
    GifWindow* gif = window.GifWindowOnce();
    EXPECT_TRUE(gif->isVisible());
    EXPECT_EQ(gif->windowTitle(), QStringLiteral("Separador de Gif"));
    gif->backButton_->click();
    EXPECT_FALSE(gif->isVisible());
    window.gifWindowButton_->click();
    // The back button hides the window without replacing it, so opening it again must give the
    // same object.
    EXPECT_EQ(window.GifWindowOnce(), gif);
}

TEST_F(Shell, SalirClosesEveryWindow) {
    // All three windows have to be on screen before the quit button is clicked. A window that was
    // never shown is not visible anyway, and the checks below would pass even if quitting did
    // nothing.
    window.show();
    window.gifWindowButton_->click();
    window.aboutButton_->click();
    window.quitButton_->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.GifWindowOnce()->isVisible());
    EXPECT_FALSE(window.AboutWindowOnce()->isVisible());
}

}  // namespace
}  // namespace pemblor
