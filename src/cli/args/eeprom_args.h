#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/args/arg_parsing.h"
#include "eeprom/bank_budget.h"
#include "intake/picture_options.h"
#include "tables/output_dialect.h"

namespace pemblor::cli {

// One picture for "Agregar", with the resolution and inversion in force when it is added.
struct EepromImageArg {
    std::string Path;
    ColorResolution Resolution = ColorResolution::Bits8;
    bool Inverted = false;
    PictureOptions Shape;  // fitting and turning only: the bank is always in colour
};

struct EepromArgs {
    std::string SizeText;  // as typed into the size box
    SizeBudget Budget;
    std::string Output;
    std::optional<std::string> Preview;  // --preview PICTURE.png
    std::vector<EepromImageArg> Images;
};

// --kbits SIZE -o BANK.bin [--bits 8|16] [--invert|--no-invert] [--fit WxH|none]
// [--rotate 0|90|180|270] [--flip none|h|v] IMAGE ...
// "--bits", the inversion, fitting and turning options apply to every image after them, as the
// window's options stay set between presses of "Agregar"; they start at "8 Bits", not inverted.
// SIZE is read as the size box reads it, with "." as the decimal separator. "--" ends the options,
// so a picture whose name starts with "-" can follow. Fills out or returns the reason the arguments
// are wrong (Spanish, UTF-8). An image option after the last image is refused: it would change
// nothing, which is never what the caller meant.
Status ParseEepromArgs(const Args& args, EepromArgs& out);

}  // namespace pemblor::cli
