/*
 * Builds the viewer window and decides what its canvas and information line show. ShowTable and
 * ShowBank decode their input and pass the reading to Show, which stores it, restarts the editor
 * and calls Redraw. Redraw then draws the stored table, or the edited copy if it has changes, as
 * one frame or as a whole. Unsaved edits come first: while there are any, the three public Show
 * methods return without touching the view.
 */
#include "windows/display_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/png_writer.h"
#include "platform/qt_dialogs.h"
#include "readback/eeprom_bank_reader.h"
#include "readback/shown_size.h"
#include "readback/table_reader.h"
#include "windows/display_description.h"
#include "windows/window_kit.h"

namespace pemblor {

// Dialogs passed in are not owned and must outlive the view. Otherwise the view makes its own;
// ownDialogs_ must stay declared before dialogs_, since members are initialised in that order and
// dialogs_ takes its pointer. Qt::Window keeps this a separate window even with a parent.
DisplayView::DisplayView(QWidget* parent, Dialogs* dialogs)
    : QWidget(parent, Qt::Window),
      ownDialogs_(dialogs == nullptr ? std::make_unique<QtDialogs>(this) : nullptr),
      dialogs_(dialogs == nullptr ? ownDialogs_.get() : dialogs) {
    PrepareWindow(this, "DisplayView", QStringLiteral("Vista del GLCD"));
    CloseOnEscape(this);

    auto* zoomCaption = new QLabel(QStringLiteral("Zoom:"), this);
    zoomBox_ = Named(new QSpinBox(this), "ZoomBox");
    zoomBox_->setRange(1, MaxZoom);
    zoomBox_->setSuffix(QStringLiteral("x"));
    zoomBox_->setAccessibleName(QStringLiteral("Zoom"));
    zoomCaption->setBuddy(zoomBox_);
    fitButton_ = Named(new QPushButton(QStringLiteral("Ajustar"), this), "FitButton");
    lookBox_ = Named(new QComboBox(this), "LookBox");
    lookBox_->addItems({QStringLiteral("Negro sobre verde"), QStringLiteral("Blanco sobre azul"),
                        QStringLiteral("Negro sobre blanco")});
    lookBox_->setAccessibleName(QStringLiteral("Aspecto del LCD"));
    auto* lookCaption = new QLabel(QStringLiteral("Aspecto:"), this);
    lookCaption->setBuddy(lookBox_);
    gridCheck_ = Named(new QCheckBox(QStringLiteral("Cuadrícula"), this), "GridCheck");
    playButton_ = Named(new QPushButton(QStringLiteral("Reproducir"), this), "PlayButton");
    sheetCheck_ = Named(new QCheckBox(QStringLiteral("Todos los cuadros"), this), "SheetCheck");

    editBar_ = new DisplayEditBar(this);

    scrollArea_ = Named(new QScrollArea(this), "ScrollArea");
    scrollArea_->setAlignment(Qt::AlignCenter);
    // Created without a parent because setWidget hands its ownership to the scroll area.
    canvas_ = new DisplayCanvas;
    scrollArea_->setWidget(canvas_);
    scrollArea_->viewport()->installEventFilter(this);
    // The scroll area would take the arrow keys the editor shifts the picture with.
    scrollArea_->installEventFilter(this);
    // The picture takes the focus first: a screen reader names it, and the line below it
    // describes the table.
    scrollArea_->setAccessibleName(QStringLiteral("Imagen de la tabla"));
    infoLabel_ = Named(new QLabel(this), "InfoLabel");
    infoLabel_->setWordWrap(true);
    infoLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* bar = new QHBoxLayout;
    bar->addWidget(zoomCaption);
    bar->addWidget(zoomBox_);
    bar->addWidget(fitButton_);
    bar->addSpacing(16);
    bar->addWidget(lookCaption);
    bar->addWidget(lookBox_);
    bar->addSpacing(16);
    bar->addWidget(gridCheck_);
    bar->addSpacing(16);
    bar->addWidget(playButton_);
    bar->addWidget(sheetCheck_);
    bar->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(bar);
    column->addWidget(editBar_);
    // The stretch factor gives the extra height of the window to the picture.
    column->addWidget(scrollArea_, 1);
    column->addWidget(infoLabel_);

    connect(zoomBox_, &QSpinBox::valueChanged, this, [this](int zoom) {
        // A box that is merely brought in line with the canvas changes nothing here, so fit_
        // survives. A different zoom is a choice of its own and ends the fitting.
        if (zoom == canvas_->Zoom()) return;
        fit_ = false;
        canvas_->SetZoom(zoom);
    });
    connect(fitButton_, &QPushButton::clicked, this, &DisplayView::FitToWindow);
    connect(lookBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The indexes follow the order of the items in lookBox_; whatever is not 1 or 2, even -1
        // for no item, gives green.
        look_ = index == 1 ? LcdLook::Blue : index == 2 ? LcdLook::Paper : LcdLook::Green;
        Redraw();
    });
    connect(gridCheck_, &QCheckBox::toggled, canvas_, &DisplayCanvas::SetGrid);
    connect(playButton_, &QPushButton::clicked, this, &DisplayView::OnPlayClicked);
    connect(sheetCheck_, &QCheckBox::toggled, this, [this](bool sheet) {
        if (sheet) StopPlayback();
        // ShowsFrames() must come before the access to table_, as it is false when there is no
        // table. A single frame has nothing to play.
        playButton_->setEnabled(!sheet && ShowsFrames() && table_->Pictures.size() > 1);
        Redraw();
        // Switching between one frame and the sheet can change the picture's size, so the fit is
        // renewed after the redraw.
        if (fit_) FitToWindow();
    });

    ConnectEditing();

    resize(720, 560);
    // Never so narrow that the tool bar's captions are cut.
    const QMargins margins = column->contentsMargins();
    setMinimumSize(std::max(360, bar->sizeHint().width() + margins.left() + margins.right()), 280);
    // Comes last because it uses the buttons, the canvas and the label made above.
    ShowNothing();
}

void DisplayView::ShowNothing() {
    if (editor_.Modified()) return;
    editor_.Stop();
    RefreshEditBar();
    StopPlayback();
    playButton_->setEnabled(false);
    sheetCheck_->setEnabled(false);
    // With no table Redraw returns at once, so a later change of look leaves the message below in
    // place.
    table_.reset();
    canvas_->SetImage(QImage());
    infoLabel_->setText(
        QStringLiteral("Todavía no hay ninguna tabla: «Crear», «Procesar Letra» y «Procesar Gif "
                       "Animado» la muestran aquí."));
}

DisplayView::~DisplayView() = default;

void DisplayView::ShowTable(const std::string& text) {
    // The edited copy is the user's work: a new table from the main window does not replace it.
    if (editor_.Modified()) return;
    Show(ReadTable(text), text);
}

void DisplayView::ShowBank(const std::string& bankData, const std::string& log) {
    if (editor_.Modified()) return;
    TableReading read = ReadEepromBank(bankData, log);
    std::optional<TableForm> form;
    // A bank has no table text to tell its form, so its first picture does. This must happen
    // before read is moved from; an empty bank leaves the form unset.
    if (read && !read.Table->Pictures.empty())
        form = FormOfBankPicture(read.Table->Pictures.front(), false);
    Show(std::move(read), {}, form);
}

void DisplayView::Show(TableReading read, std::string text, std::optional<TableForm> form) {
    StopPlayback();
    // The old index could lie beyond the frames of the new table, and the old delays belong to the
    // old frames. Delays stored before this call are therefore lost.
    frame_ = 0;
    delays_.clear();
    if (!read) {
        playButton_->setEnabled(false);
        sheetCheck_->setEnabled(false);
        table_.reset();
        editor_.Stop();
        RefreshEditBar();
        canvas_->SetImage(QImage());
        infoLabel_->setText(QStringLiteral("No se puede mostrar la tabla: %1")
                                .arg(QString::fromStdString(DescribeReadError(read.Error))));
        return;
    }
    table_ = std::move(read.Table);
    tableText_ = std::move(text);
    // Assigned even when empty, so the form of an earlier bank does not stick to a table read from
    // text.
    form_ = form;
    openedPath_.clear();
    // StartEditor takes no arguments, so the new table, text and form must already be in the
    // members.
    StartEditor();
    sheetCheck_->setEnabled(ShowsFrames());
    // The sheet box keeps its state from one table to the next, so it has to be consulted again
    // here.
    playButton_->setEnabled(ShowsFrames() && !sheetCheck_->isChecked() &&
                            table_->Pictures.size() > 1);
    Redraw();
    if (fit_) FitToWindow();
}

void DisplayView::Redraw() {
    if (!table_) return;
    if (Editing()) {
        RedrawEdited();
        return;
    }
    // Out of the editor the edited copy shows as the display would show it.
    const DecodedTable& table = editor_.Active() && editor_.Modified() ? editor_.Table() : *table_;
    // Marks left over from editing would otherwise stay on the picture.
    canvas_->SetMarks(std::nullopt, std::nullopt, std::nullopt);
    // The look only changes monochrome pixels; colour tables show what the panel receives.
    const bool mono =
        table.Kind == DecodedKind::Font ||
        (!table.Pictures.empty() && table.Pictures.front().Pixels == DecodedPixels::Mono);
    // The first picture decides for the whole table; a table with neither glyphs nor pictures
    // disables the choice.
    lookBox_->setEnabled(mono);
    const bool inTurn = ShowsFrames() && !sheetCheck_->isChecked();
    infoLabel_->setText(DescribeTable(table, inTurn ? std::optional<int>(frame_) : std::nullopt));
    if (inTurn) {
        canvas_->SetImage(ToQImage(RenderPicture(table.Pictures[std::size_t(frame_)], look_, 1)));
        return;
    }
    // Measured before it is drawn: a table opened from disk may claim a sheet of gigabytes.
    const ViewSize size = TableViewSize(table);
    if (!FitsShownBound(size.Width, size.Height)) {
        // The null image removes the previous picture, and the reason replaces the description
        // already set above.
        canvas_->SetImage(QImage());
        infoLabel_->setText(
            QStringLiteral("No se puede mostrar la tabla: %1")
                .arg(QString::fromStdString(ShownBoundReason("la vista", size.Width, size.Height))));
        return;
    }
    canvas_->SetImage(ToQImage(RenderTable(table, look_)));
}

}  // namespace pemblor
