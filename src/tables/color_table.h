#pragma once

#include <string>
#include <string_view>

#include "intake/pixel_color.h"
#include "intake/raster.h"
#include "tables/image_table.h"

namespace pemblor {

// The two pixel formats of the colour GLCD routines: one byte 3-3-2 or one 16-bit word 5-6-5.
enum class ColorDepth { Bits8, Bits16 };

// The comment line that names the format ("//Imagen a Color 8 Bits,No Invertida, formato 3-3-2 ")
// and the declaration word of the array ("STATIC CONST UNSIGNED CHAR ").
std::string_view ColorKindLine(ColorDepth depth, bool inverted);
std::string_view ColorDeclarationWord(ColorDepth depth);

// One pixel as a C literal: "0x" and two hex digits (3-3-2) or four (5-6-5, high byte first).
void AppendColorValue(std::string& out, PixelColor color, ColorDepth depth, bool inverted);

// The main window's colour table of the preview in its own colours: the width and height as the
// first two elements, then the pixels row by row from the top. Leaves no loop hint; the save
// presets are "C|*.c" and tableName.
ImageTable ColorTable(const Raster& raster, std::string_view tableName, ColorDepth depth,
                      bool inverted);

}  // namespace pemblor
