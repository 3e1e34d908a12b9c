#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "intake/raster.h"
#include "windows/gif_window_host.h"
#include "windows/picture_box.h"

namespace pemblor {

// The animated-GIF window ("Separador de Gif"): cuts the GIF the main window last opened into
// frames and writes a table per frame. It reads its host's options and shares its save dialog.
// Controls and state are public so tests can drive and inspect them.
class Form2color1 : public QWidget {
    Q_OBJECT
  public:
    explicit Form2color1(GifWindowHost& host);

    // The main window writes the path of every picture it opens and accepts into Text1.
    void SetSourcePath(const QString& path) { Text1->setText(path); }
    QString SourcePath() const { return Text1->text(); }

    // ---- controls (names and objectNames as the system names them) ----
    QLineEdit* Text1;
    QPushButton *Command1, *Command2, *Command3;  // "Procesar Gif Animado", "&Guardar", "Volver"
    QLabel *Label2, *Label6, *Label10, *Label7, *Label1, *Label4, *Label5;
    // The frame views: element 0 is part of the layout, under Picture2; the split adds the
    // others, hidden, each placed at its frame's offset from element 0.
    std::vector<PictureBox*> Image1;
    PictureBox* Picture2;  // the working box
    QPlainTextEdit* RichTextBox1;
    QCheckBox* Check1;  // "Negativo"
    QScrollBar* HScroll1;

    // ---- state ----
    // The picture each frame view holds, element for element with Image1.
    std::vector<Raster> FramePictures;
    // What Picture2 holds: the frame being converted, or the picture the slider reloads.
    Raster WorkingRaster;
    int LastFrameIndex = 0;
    bool SplitFailed = false;
    std::int32_t Threshold = 0;

    // ---- operations ----
    // Cuts the GIF at path into the frame views; returns LastFrameIndex (0 after a refusal).
    int SplitGif(const QString& path);
    void Command1MouseDown();
    void Command1Click();  // the processing run
    void Check1Click();
    void HScroll1Change(int value);
    void Command2Click();

  protected:
    // Closing from the title bar discards what the window holds, as if it were created anew.
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void ResetToDesignState();
    void DestroyRunTimeFrameViews();
    void ShowWorkingRaster();
    void PaintWorkingRaster(std::int32_t threshold);
    void Refuse(const QString& message);

    GifWindowHost& host_;
};

}  // namespace pemblor
