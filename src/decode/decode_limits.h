#pragma once

#include <string>

namespace pemblor {

// Pictures beyond this many pixels are refused rather than risking a huge allocation; no
// graphic LCD comes anywhere near it, and a camera's photo (12 to 16 megapixels) still fits.
inline constexpr long long MaxDecodedPixels = 16LL * 1024 * 1024;

// Says how large the picture is and how large one may be, so the user knows by how much to
// shrink it in an editor before --fit can take it.
inline std::string TooManyPixelsText(long long width, long long height) {
    return "la imagen mide " + std::to_string(width) + " x " + std::to_string(height) +
           " píxeles, más de los " + std::to_string(MaxDecodedPixels) +
           " que se pueden leer; redúzcala antes en un editor de imágenes";
}

// The decoders' own reasons are English and name no way forward.
inline constexpr const char* UndecodableText =
    "no se pudo decodificar la imagen: sus datos están dañados o usan una variante del formato "
    "que no se puede leer; ábrala en un editor de imágenes y guárdela de nuevo como PNG de 8 bits "
    "o BMP";

inline constexpr const char* CutShortText = "el archivo está truncado: faltan datos de la imagen";

}  // namespace pemblor
