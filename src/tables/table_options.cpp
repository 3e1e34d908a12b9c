/*
 * Turns a monochrome layout into the fixed word that stands for it in text.
 */
#include "tables/table_options.h"

namespace pemblor {

const char* MonoLayoutName(MonoLayout layout) {
    switch (layout) {
        case MonoLayout::Pages:
            return "pages";
        case MonoLayout::PagesMsb:
            return "pages-msb";
        case MonoLayout::RowsMsb:
            return "rows-msb";
        case MonoLayout::RowsLsb:
            return "rows-lsb";
    }
    // Reached only by a value outside the enumerators.
    return "pages";
}

}  // namespace pemblor
