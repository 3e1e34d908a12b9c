/*
 * Builds the Spanish refusal text for an oversized picture, quoting both limits from the
 * constants; it does not test the size itself.
 */
#include "readback/shown_size.h"

namespace pemblor {

std::string ShownBoundReason(const std::string& what, long long width, long long height) {
    return what + " de " + std::to_string(width) + " x " + std::to_string(height) +
           " píxeles pasa de " + std::to_string(MaxShownSide) + " píxeles de lado o de " +
           std::to_string(MaxShownPixels) +
           " en total, más que cualquier tabla de esta herramienta";
}

}  // namespace pemblor
