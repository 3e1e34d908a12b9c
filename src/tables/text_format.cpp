/*
 * Builds the portal credit line for C and BASIC, without a line end of its own.
 */
#include "tables/text_format.h"

#include "pemblor_settings.h"

namespace pemblor {

std::string CPortalLine() {
    return std::string("//El mejor portal de Vozevuvododo ") + settings::PortalAddress;
}

std::string BasicPortalLine() {
    return std::string("'El mejor portal de Vozevuvododo ") + settings::PortalAddress;
}

}  // namespace pemblor
