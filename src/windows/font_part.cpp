#include "windows/font_part.h"

#include <QMouseEvent>
#include <optional>

#include "fonts/font_job.h"
#include "platform/font_job_input.h"
#include "windows/bank_part.h"
#include "windows/gif_window_host.h"
#include "windows/options_part.h"
#include "windows/table_pane_part.h"
#include "windows/view_part.h"
#include "windows/window_kit.h"

namespace pemblor {

FontPart::FontPart(QWidget& window, PartHost& host, BankPart& bank, OptionsPart& options,
                   TablePanePart& pane, ViewPart& view)
    : host_(host), bank_(bank), options_(options), pane_(pane), view_(view) {
    QWidget* w = &window;
    fontPreviewCaption_ = Make<QLabel>(w, "Label3", QStringLiteral("Vista Preliminar de Letra"),
                                       Twips(7560, 240, 2295, 240));
    fontPreviewBox_ = MakeBare<PictureBox>(w, "Picture3", Twips(7560, 600, 2295, 1860));
    deepScanCheck_ =
        Make<QCheckBox>(w, "Check1", QStringLiteral("Check1"), Twips(9960, 720, 240, 255));
    deepScanLabel_ =
        Make<QLabel>(w, "Label8", QStringLiteral("Escaneo Profundo"), Twips(10200, 720, 1680, 255));
    deepScanLabel_->installEventFilter(this);
    fontButton_ = Make<QPushButton>(w, "Command5", QStringLiteral("&Tipo de Letra"),
                                    Twips(9960, 1200, 1680, 495));
    fontJobButton_ = Make<QPushButton>(w, "Command7", QStringLiteral("Procesar &Letra"),
                                       Twips(9960, 1800, 1680, 495));
    currentFontCaption_ =
        Make<QLabel>(w, "Label15", QStringLiteral("Letra Actual:"), Twips(7560, 2520, 1200, 240));
    currentFontLabel_ = Make<QLabel>(w, "Label14", QString::fromStdString(CurrentFont.Name),
                                     Twips(8760, 2520, 3000, 240));

    connect(fontButton_, &QPushButton::clicked, this, &FontPart::OnFontClicked);
    connect(fontJobButton_, &QPushButton::pressed, this, &FontPart::OnFontJobPressed);
    connect(fontJobButton_, &QPushButton::clicked, this, &FontPart::OnFontJobClicked);
    ShowFontPreview();
}

bool FontPart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == deepScanLabel_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The box itself is drawn only as wide as its square: its caption is this label, and a
        // click on a caption ticks its box.
        deepScanCheck_->click();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void FontPart::ShowFontPreview() {
    fontPreviewBox_->resize(FontPreview.DisplayedSize());
    fontPreviewBox_->ShowImage(FontPreview.Image());
}

void FontPart::OnFontClicked() {
    bank_.BudgetTrigger();
    const std::optional<FontSelection> chosen = host_.DialogsInUse().ChooseFont(CurrentFont);
    if (!chosen) return;
    CurrentFont = *chosen;
    currentFontLabel_->setText(QString::fromStdString(CurrentFont.Name));
}

void FontPart::OnFontJobPressed() {
    pane_.SetStatus(QStringLiteral("....Escanenado Pixeles!"), WorkingStatusColor);
}

void FontPart::OnFontJobClicked() {
    bank_.BudgetTrigger();
    const ChosenOptions options = host_.CurrentOptions();
    if (!options.Dialect) return;  // the red working status stays
    const bool deepScan = deepScanCheck_->isChecked();
    FontJobInput input =
        MakeFontJobInput(CurrentFont, FontTableKindFor(*options.Dialect, deepScan), deepScan);
    input.Table = options.Table;
    input.WarningNameLength = GifWindowHost::WarningNameLength;
    const FontJobResult result = RunFontJob(FontPreview, input);
    if (!result.Error.empty()) {
        // This font has no table: the status line says why.
        ShowFontPreview();
        pane_.SetStatus(QString::fromStdString(result.Error), WorkingStatusColor);
        return;
    }
    options_.ShowNameWarning(result.NameWarning);
    pane_.PresetSave(QString::fromStdString(result.SaveFilter),
                     QString::fromStdString(result.DefaultFileName));
    pane_.SetGeneratedText(result.Text);
    view_.TableGenerated(result.Text);
    ShowFontPreview();
    pane_.SetStatus(result.CutRowsNote.empty()
                        ? QStringLiteral("OK")
                        : QStringLiteral("OK: ") + QString::fromStdString(result.CutRowsNote),
                    DoneStatusColor);
}

}  // namespace pemblor
