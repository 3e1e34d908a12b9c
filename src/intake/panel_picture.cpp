/*
 * Turns a raster into one small number per pixel plus the table of colours those numbers index,
 * and turns that back into a raster for showing. QuantiseForPanel takes the first form that is
 * set, in the order grey, e-paper, palette, and fills Colors and Values together; inversion and
 * then the mask change Values only. PanelPreview looks each value up in Colors unchecked, so a
 * value must stay below the size of that table.
 */
#include "intake/panel_picture.h"

#include "intake/gray_quantising.h"
#include "intake/median_cut.h"
#include "intake/palette_quantising.h"

namespace pemblor {

int IndexBits(std::size_t count) {
    if (count <= 2) return 1;
    if (count <= 4) return 2;
    if (count <= 16) return 4;
    return 8;
}

std::vector<std::uint8_t> OpacityOf(const Raster& raster) {
    std::vector<std::uint8_t> opaque(raster.Pixels().size(), 1);
    for (std::size_t i = 0; i < opaque.size(); ++i) opaque[i] = raster.IsTransparent(i) ? 0 : 1;
    return opaque;
}

PanelPicture QuantiseForPanel(const Raster& raster, const PanelForm& form, DitherMethod dither,
                              bool inverted) {
    PanelPicture picture;
    picture.Width = raster.Width();
    picture.Height = raster.Height();
    if (form.GrayBits > 0) {
        picture.Kind = PanelKind::Gray;
        picture.Bits = form.GrayBits;
        // The highest level, 15 for 4 bits, which gives 16 entries in Colors with level and index
        // the same.
        const int top = (1 << form.GrayBits) - 1;
        for (int level = 0; level <= top; ++level) {
            const auto grey = std::uint8_t(GrayOfLevel(level, form.GrayBits));
            picture.Colors.push_back(MakePixelColor(grey, grey, grey));
        }
        picture.Values = GrayLevels(raster, form.GrayBits, dither);
        // Colors stays as it is, so the preview shows the inversion: at 2 bits, level 0 becomes 3
        // and reads as the brightest grey.
        if (inverted)
            for (std::uint8_t& v : picture.Values) v = std::uint8_t(top - v);
    } else if (form.Epaper != EpaperInk::None) {
        picture.Kind = PanelKind::Epaper;
        picture.Bits = 2;
        // Nearest first by this order on a tie: white, then black, then the ink.
        picture.Colors = {EpaperWhite, EpaperBlack,
                          form.Epaper == EpaperInk::Red ? EpaperRed : EpaperYellow};
        picture.Values = NearestPaletteIndices(raster, picture.Colors, dither);
        if (inverted)
            for (std::uint8_t& v : picture.Values)
                if (v < 2) v = std::uint8_t(1 - v);
    } else {
        // Also reached when no form is set, then with PaletteColors at 0.
        picture.Kind = PanelKind::Palette;
        picture.Colors = !form.PaletteFile.empty() ? form.PaletteFile
                                                   : MedianCutPalette(raster, form.PaletteColors);
        // NearestPaletteIndices answers 0 for every pixel of an empty palette, and index 0 needs
        // an entry here for the preview.
        if (picture.Colors.empty()) picture.Colors.push_back(0);
        picture.Bits = IndexBits(picture.Colors.size());
        picture.Values = NearestPaletteIndices(raster, picture.Colors, dither);
    }
    // Comes after the inversion, so transparent pixels end at 0 either way; masked earlier, they
    // would be flipped to the top grey level or to black.
    if (form.Mask) {
        picture.Opaque = OpacityOf(raster);
        for (std::size_t i = 0; i < picture.Values.size(); ++i)
            if (!picture.Opaque[i]) picture.Values[i] = 0;
    }
    return picture;
}

Raster PanelPreview(const PanelPicture& picture) {
    std::vector<PixelColor> pixels(picture.Values.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = picture.Colors[picture.Values[i]];
    return Raster(picture.Width, picture.Height, std::move(pixels));
}

}  // namespace pemblor
