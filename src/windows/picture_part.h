#pragma once

#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/result.h"
#include "intake/image_probe.h"
#include "intake/panel_picture.h"
#include "intake/picture_options.h"
#include "intake/raster.h"
#include "windows/main_window_part_host.h"
#include "windows/picture_box.h"
#include "windows/picture_options_box.h"
#include "windows/picture_source.h"

namespace pemblor {

class AdvancedOptionsWindow;
class OptionsPart;
class PictureOptionsBox;
class TablePanePart;
class ViewPart;

// The main window's pictures: "&Abrir" and the preview it fills, the black-and-white threshold,
// the picture options, and "Crea&r", which writes the open picture's table. It needs the
// options, the table pane to write into, the view to tell of each table, and onAccepted, told
// of every picture file accepted.
class PicturePart : public QObject {
  public:
    PicturePart(QWidget& window, PartHost& host, OptionsPart& options, TablePanePart& pane,
                ViewPart& view, std::function<void(const QString& path)> onAccepted);

    QPushButton* openButton_;         // Command3: "&Abrir"
    QPushButton* createTableButton_;  // Command1: "Crea&r"
    QScrollBar* thresholdSlider_;     // HScroll1: the black-and-white threshold, 0 to 32767
    QLabel* thresholdCaption_;        // Label11: "B/W"
    QLabel* previewCaption_;          // Label17: "Vista Preliminar:"
    QLabel* previewPixelsCaption_;    // Label16: "Pixeles"
    QLabel* previewWidthLabel_;       // Label4: "X=0"
    QLabel* previewHeightLabel_;      // Label5: "Y=0"
    PictureBox* previewBox_;          // Picture2: the picture preview

    // ---- intake (picture_part_intake.cpp) ----
    Raster Preview;  // the Raster the preview shows and the generators read
    QString CurrentPicturePath;
    QString OpenFileTitle;  // the open dialog's file title of the last choice
    pemblor::ImageKind ImageKind = pemblor::ImageKind::Png;
    std::string TableName;  // Windows-1252, as it lands in the tables
    std::int32_t Threshold = 0;
    // The picture file last chosen with "&Abrir" or "Agregar".
    PictureSource CurrentPicture() const;
    void OnOpenClicked();
    void OnThresholdChanged(int value);
    void OnInvertClicked();
    void OnCreateTablePressed();
    // The first steps "&Abrir" and "Agregar" share: the slider back to the open value, the
    // open dialog, and the header of the chosen file. Nothing when cancelled or unreadable.
    std::optional<HeaderBytes> ChoosePictureFile();
    // The steps after the choice: remembers the file and reads its header.
    std::optional<HeaderBytes> AcceptPictureFile(const QString& path, const QString& fileTitle);
    // The open after the file is known: probe, size rule, loading and painting, TableName.
    void OpenAcceptedPicture(const HeaderBytes& header);
    // A decoded picture that passed the size rule: the window is told of its file, and it
    // shows in the preview. False (preview untouched) when it did not decode.
    bool PresentPicture(Result<Raster> decoded);
    // Loads path into Preview and the size labels; false (preview untouched) when it cannot.
    bool LoadPreview(const QString& path);
    // The same with a picture decoded already.
    bool ShowPreview(Result<Raster> decoded);
    void PaintPreview(std::int32_t threshold);
    void RefreshPreview();
    // "ANSI C RGB": the picture again from its file, in its own colours.
    void ShowInOwnColours();
    // Opens path as "&Abrir" opens the file chosen in its dialog (a drop, or a file named at
    // start). Ignored while "&Abrir" is disabled.
    void OpenPictureFile(const QString& path);

    // ---- picture options (picture_part.cpp) ----
    // The picture options as last chosen (the level is the slider's in brightness mode).
    PictureOptions PictureChoice;
    PictureOptions CurrentPictureOptions() const;
    // Takes new picture options: the slider changes scale when the tone rule changes, and the
    // open picture is loaded again and painted by the new rule.
    void SetPictureOptions(const PictureOptions& options);
    // The open picture loaded again and painted, or kept in its own colours, as the table the
    // options now make needs it (a display target can turn a monochrome choice into colour).
    void ShowForTable();
    // Where an open puts the slider: 27084 on the colour-integer scale, 128 in brightness mode.
    int OpenSliderPosition() const;
    // The "Imagen" group of the options window, once that window exists.
    PictureOptionsBox* pictureOptionsBox_ = nullptr;
    void AddPictureOptions(AdvancedOptionsWindow& window);

    // ---- panel forms: grey, e-paper, palette (picture_part_panels.cpp) ----
    // The preview quantised as the chosen panel form's table holds it, when one applies to the
    // dialect; nothing otherwise. Always from the picture's own colours, never the painting.
    std::optional<PanelPicture> QuantisedPreview() const;
    // Shows the quantised picture in the preview's working pixels (the loaded colours stay).
    void ShowPanelForm();
    // "Paleta", "Archivo...": the open dialog, then the palette read or the reason it is not.
    std::optional<PictureOptionsBox::ChosenPalette> ChoosePaletteFile();

    // ---- image tables (picture_part_tables.cpp) ----
    void OnCreateTableClicked();

  private:
    // An open empties the pane, and with it the status line and the loop hint.
    void ForgetLastTable();
    // The slider's scale for the tone rule: 0..32767 for the colour integer, 0..255 for the
    // brightness level.
    void ApplySliderScale(bool brightness);

    PartHost& host_;
    OptionsPart& options_;
    TablePanePart& pane_;
    ViewPart& view_;
    std::function<void(const QString&)> onAccepted_;
};

}  // namespace pemblor
