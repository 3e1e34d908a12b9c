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

#include "gif/frame_playback.h"
#include "intake/raster.h"
#include "windows/frame_clock.h"
#include "windows/gif_window_host.h"
#include "windows/picture_box.h"

namespace pemblor {

// The animated-GIF window ("Separador de Gif"): cuts the GIF the main window last opened into
// frames and writes a table per frame. It reads its host's options and shares its save dialog.
// Controls and state are public so tests can drive and inspect them.
class GifWindow : public QWidget {
    Q_OBJECT
  public:
    explicit GifWindow(GifWindowHost& host);

    // The main window writes the path of every picture it opens and accepts into sourcePathBox_.
    void SetSourcePath(const QString& path) { sourcePathBox_->setText(path); }
    QString SourcePath() const { return sourcePathBox_->text(); }

    // ---- controls: role names; the drawn name is each one's objectName (tests find them by
    // it), src/windows/README.md has the whole legend ----
    QLineEdit* sourcePathBox_;         // Text1: the GIF's path, written by the main window
    QPushButton* processButton_;       // Command1: "Procesar Gif Animado"
    QPushButton* saveButton_;          // Command2: "&Guardar"
    QPushButton* backButton_;          // Command3: "Volver"
    QLabel* tableCaption_;             // Label2: "TABLA:"
    QLabel* statusLabel_;              // Label6: the status line
    QLabel* loopHintCaption_;          // Label10: "Info:"
    QLabel* loopHintLabel_;            // Label7: the loop hint for the firmware
    QLabel* largestFrameCaption_;      // Label1: "El mayor Frame es de:"
    QLabel* largestFrameWidthLabel_;   // Label4: X= of the largest frame
    QLabel* largestFrameHeightLabel_;  // Label5: Y= of the largest frame
    // Image1, the frame views: element 0 is part of the layout, under workingBox_; the split
    // adds the others, hidden, each placed at its frame's offset from element 0.
    std::vector<PictureBox*> frameViews_;
    PictureBox* workingBox_;       // Picture2: the frame being converted
    QPlainTextEdit* tablePane_;    // RichTextBox1: the frame tables
    QCheckBox* negativeCheck_;     // Check1: "Negativo"
    QScrollBar* thresholdSlider_;  // HScroll1: the black-and-white threshold, 0 to 32767
    QPushButton* playButton_;      // PlayButton: "Reproducir" / "Pausa", the animation

    // ---- state ----
    // The picture each frame view holds, element for element with frameViews_.
    std::vector<Raster> FramePictures;
    // What workingBox_ holds: the frame being converted, or the picture the slider reloads.
    Raster WorkingRaster;
    int LastFrameIndex = 0;
    bool SplitFailed = false;
    std::int32_t Threshold = 0;

    // ---- the split and the frame tables (gif_window_frames.cpp) ----
    // Cuts the GIF at path into the frame views; returns LastFrameIndex (0 after a refusal).
    int SplitGif(const QString& path);
    void OnProcessPressed();
    void OnProcessClicked();  // the processing run
    void OnNegativeClicked();
    void OnThresholdChanged(int value);
    void OnSaveClicked();

    // ---- animation playback (gif_window_playback.cpp) ----
    // The split frames on the GIF's logical screen, played in the working box at the GIF's
    // own delays. It plays FramePictures where they are, so it is reset before they change.
    FramePlayback Playback;
    bool Playing() const { return playing_; }
    void OnPlayClicked();
    // Tests drive playback with a clock of their own.
    void UseFrameClock(FrameClock& clock) { clock_ = &clock; }

  protected:
    // Closing from the title bar discards what the window holds, as if it were created anew.
    void closeEvent(QCloseEvent* event) override;
    // A GIF dropped on the window becomes its source.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildControls();
    void ConnectKeyboard();
    void ResetToDesignState();
    void DestroyRunTimeFrameViews();
    void ShowWorkingRaster();
    void PaintWorkingRaster(std::int32_t threshold);
    void Refuse(const QString& message);

    void StopPlayback();
    void ShowNextFrame();
    void ShowPlaybackFrame();

    GifWindowHost& host_;
    QtFrameClock ownClock_;
    FrameClock* clock_ = &ownClock_;
    bool playing_ = false;
};

}  // namespace pemblor
