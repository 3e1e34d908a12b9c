#pragma once

namespace pemblor {

// The main window's three option groups, as the table generators read them.
enum class OutputDialect { AnsiC, Basic, AnsiCRgb };
enum class ColorResolution { Bits8, Bits16, Bits24, Bits32 };

// The value of a check box: 0 clear, 1 ticked, 2 greyed.
enum class CheckValue { Unchecked = 0, Checked = 1, Greyed = 2 };

}  // namespace pemblor
