#include "cli/args/eeprom_args.h"

namespace pemblor::cli {

std::optional<std::string> ParseEepromArgs(const Args& args, EepromArgs& out) {
    out = EepromArgs{};
    bool haveSize = false;
    bool haveOutput = false;
    bool optionsEnded = false;
    ColorResolution resolution = ColorResolution::Bits8;
    bool inverted = false;
    bool pictureOptionPending = false;  // an image option no image has used yet

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool looksLikeOption = !optionsEnded && a.size() > 1 && a[0] == '-';
        if (!looksLikeOption) {
            if (a.empty()) return std::string("nombre de IMAGEN vac\xC3\xADo");
            out.Images.push_back({a, resolution, inverted});
            pictureOptionPending = false;
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
        } else if (a == "--kbits") {
            if (haveSize) return std::string("--kbits dado m\xC3\xA1s de una vez");
            const std::optional<std::string> v = TakeValue(args, i);
            if (!v) return std::string("--kbits necesita un TAMA\xC3\x91O en kilobits");
            const std::optional<SizeBudget> budget = BudgetForSizeText(*v, ".");
            if (!budget)
                return "tama\xC3\xB1o de EEPROM inutilizable: \"" + *v +
                       "\" (un n\xC3\xBAmero de kilobits, con \".\" decimal, cuyo espacio "
                       "quepa en 2147483647 bytes)";
            out.SizeText = *v;
            out.Budget = *budget;
            haveSize = true;
        } else if (a == "-o") {
            if (haveOutput) return std::string("-o dado m\xC3\xA1s de una vez");
            const std::optional<std::string> v = TakeValue(args, i);
            if (!v || v->empty()) return std::string("-o necesita el archivo BANCO.bin");
            out.Output = *v;
            haveOutput = true;
        } else if (a == "--bits") {
            const std::optional<std::string> v = TakeValue(args, i);
            if (v && *v == "8") {
                resolution = ColorResolution::Bits8;
            } else if (v && *v == "16") {
                resolution = ColorResolution::Bits16;
            } else {
                return std::string("--bits admite 8 o 16");
            }
            pictureOptionPending = true;
        } else if (a == "--invert" || a == "--no-invert") {
            inverted = a == "--invert";
            pictureOptionPending = true;
        } else {
            return "opci\xC3\xB3n desconocida: " + a;
        }
    }
    if (!haveSize) return std::string("eeprom necesita --kbits TAMA\xC3\x91O");
    if (!haveOutput) return std::string("eeprom necesita -o BANCO.bin");
    if (out.Images.empty()) return std::string("eeprom necesita al menos una IMAGEN");
    if (pictureOptionPending)
        return std::string(
            "--bits, --invert y --no-invert valen para las im\xC3\xA1genes que los siguen; "
            "tras la \xC3\xBAltima IMAGEN no afectan a ninguna");
    return std::nullopt;
}

}  // namespace pemblor::cli
