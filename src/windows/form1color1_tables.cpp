/*
 * Generates a table from the picture in Preview and saves the generated text. Command1Click works
 * only with a picture path set, and its result fills the save dialog's presets and the text;
 * Command6Click later saves what the pane holds.
 */
#include "intake/image_probe.h"
#include "platform/windows1252.h"
#include "tables/generate_image_table.h"
#include "windows/form1color1.h"
#include "windows/pane_text.h"

namespace pemblor {

namespace {

constexpr std::uint32_t StatusOlive = 0x008080;

}  // namespace

void Form1color1::ConnectTables() {
    connect(Command1, &QPushButton::clicked, this, &Form1color1::Command1Click);
    connect(Command6, &QPushButton::clicked, this, &Form1color1::Command6Click);
}

void Form1color1::Command1Click() {
    if (CurrentPicturePath.isEmpty()) {
        Label6->clear();
    } else {
        const OutputDialect dialect = SelectedDialect();
        // The monochrome tables are declared under the name of the file last chosen; the colour
        // tables keep the current one.
        if (dialect != OutputDialect::AnsiCRgb)
            TableName = DeriveTableName(EncodeWindows1252(OpenFileTitle).Bytes, ImageKind);
        const std::optional<ImageTable> table =
            GenerateImageTable(Preview, TableName, dialect, SelectedResolution(), InvertValue());
        // Without a table, the hint, the save presets and the earlier text all stay as they were.
        if (table) {
            // A table without a loop hint leaves the previous hint in Label7.
            if (table->LoopHint) Label7->setText(DecodeWindows1252(*table->LoopHint));
            SaveDialog.Filter = QString::fromLatin1(table->SaveFilter);
            SaveDialog.FileName = DecodeWindows1252(table->DefaultFileName);
            SetGeneratedText(table->Text);
        }
    }
    SetStatus(QStringLiteral("OK"), StatusOlive);
}

// Reads the pane at the moment of the click, not a stored copy of the last table.
void Form1color1::Command6Click() { SaveWithDialog(PaneTextWithCrlf(RichTextBox1)); }

}  // namespace pemblor
