#include "intake/image_probe.h"
#include "platform/windows1252.h"
#include "tables/generate_image_table.h"
#include "windows/form1color1.h"

namespace pemblor {

namespace {

constexpr std::uint32_t StatusOlive = 0x008080;

// The pane keeps paragraphs, not line ends: its text comes back with bare LF, while the tables
// (and the compilers that read them) use CR LF.
QString PaneTextWithCrlf(const QPlainTextEdit* pane) {
    QString text = pane->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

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
        if (table) {
            if (table->LoopHint) Label7->setText(DecodeWindows1252(*table->LoopHint));
            SaveDialog.Filter = QString::fromLatin1(table->SaveFilter);
            SaveDialog.FileName = DecodeWindows1252(table->DefaultFileName);
            SetGeneratedText(table->Text);
        }
    }
    SetStatus(QStringLiteral("OK"), StatusOlive);
}

void Form1color1::Command6Click() { SaveWithDialog(PaneTextWithCrlf(RichTextBox1)); }

}  // namespace pemblor
