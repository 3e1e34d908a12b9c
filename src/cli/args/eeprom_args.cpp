/*
 * Turns the eeprom command's arguments into an EepromArgs in one left-to-right pass, then makes
 * the checks that need the whole line. The image options live in local variables that act as
 * current settings, and an image copies them at the moment it is met, so position matters for them
 * but not for --kbits, -o or --preview. The first problem found ends the parse, and out may then
 * be partly filled.
 */
#include "cli/args/eeprom_args.h"

#include "cli/args/picture_option_args.h"

namespace pemblor::cli {

Status ParseEepromArgs(const Args& args, EepromArgs& out) {
    out = EepromArgs{};
    bool haveSize = false;
    bool haveOutput = false;
    bool optionsEnded = false;
    ColorResolution resolution = ColorResolution::Bits8;
    bool inverted = false;
    PictureOptions shape;
    PictureOptionsSeen seen;
    bool pictureOptionPending = false;  // an image option no image has used yet

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" has size 1 and so counts as an image path, as does any non-empty argument
        // after "--".
        const bool looksLikeOption = !optionsEnded && a.size() > 1 && a[0] == '-';
        if (!looksLikeOption) {
            if (a.empty()) return Fail("nombre de IMAGEN vacío");
            // The settings are copied here, so later options leave this image alone: in "a.bmp
            // --invert b.bmp" only b.bmp is inverted.
            out.Images.push_back({a, resolution, inverted, shape});
            pictureOptionPending = false;
            continue;
        }
        // An empty result means the argument is not a shape option and the chain goes on.
        // ShapeOnly also keeps --tone, --level and --dither out, so they end up as unknown
        // options.
        if (std::optional<Status> picked =
                TakePictureOption(args, i, PictureOptionSet::ShapeOnly, seen, shape)) {
            if (!picked->Ok()) return *picked;
            pictureOptionPending = true;
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--kbits") {
            if (haveSize) return Fail("--kbits dado más de una vez");
            const std::optional<std::string> v = TakeValue(args, i);
            if (!v) return Fail("--kbits necesita un TAMAÑO en kilobits");
            const std::optional<SizeBudget> budget = BudgetForSizeText(*v, ".");
            if (!budget)
                return Fail("tamaño de EEPROM inutilizable: \"" + *v +
                            "\" (un número de kilobits, con \".\" decimal, cuyo espacio "
                            "quepa en 2147483647 bytes)");
            // A chip of no bytes (or fewer) holds no picture; the window shows such a budget
            // only because its size box is read as the user types.
            if (budget->Capacity <= 0)
                return Fail("tamaño de EEPROM inutilizable: \"" + *v +
                            "\" (la EEPROM necesita al menos un byte)");
            out.SizeText = *v;
            out.Budget = *budget;
            haveSize = true;
        } else if (a == "--preview") {
            if (Status taken = TakePreview(args, i, out.Preview); !taken.Ok()) return taken;
        } else if (a == "-o") {
            if (haveOutput) return Fail("-o dado más de una vez");
            const std::optional<std::string> v = TakeValue(args, i);
            if (!v || v->empty()) return Fail("-o necesita el archivo BANCO.bin");
            // The address log is written beside the data file; standard output has no folder.
            if (*v == "-")
                return Fail("eeprom necesita un archivo para -o: el registro va junto a él");
            out.Output = *v;
            haveOutput = true;
        } else if (a == "--bits") {
            const std::optional<std::string> v = TakeValue(args, i);
            // Only the exact texts 8 and 16 pass; a missing value ends in the same error as a
            // wrong one.
            if (v && *v == "8") {
                resolution = ColorResolution::Bits8;
            } else if (v && *v == "16") {
                resolution = ColorResolution::Bits16;
            } else {
                return Fail("--bits admite 8 o 16");
            }
            pictureOptionPending = true;
        } else if (a == "--invert" || a == "--no-invert") {
            inverted = a == "--invert";
            pictureOptionPending = true;
        } else {
            return Fail("opción desconocida: " + a);
        }
    }
    if (!haveSize) return Fail("eeprom necesita --kbits TAMAÑO");
    if (!haveOutput) return Fail("eeprom necesita -o BANCO.bin");
    if (out.Images.empty()) return Fail("eeprom necesita al menos una IMAGEN");
    // In "a.bmp --bits 16" the flag is set after the image cleared it, so the line is refused;
    // "--bits 16 a.bmp" passes.
    if (pictureOptionPending)
        return Fail(
            "--bits, --invert, --no-invert, --fit, --rotate y --flip valen para las imágenes "
            "que los siguen; "
            "tras la última IMAGEN no afectan a ninguna");
    return Done();
}

}  // namespace pemblor::cli
