/*
 * Checks how a name derived from a picture or font becomes a C identifier, and which names given
 * by hand are refused. The cases run from the derived name through MakeIdentifier and
 * IsValidIdentifier to the warning that quotes it, then to the shortening that warning uses, and
 * end with TableNameProblem, which answers with an empty string for an acceptable name. Messages
 * are matched by fragments, so their wording may change around those fragments. The tests share no
 * state and can run in any order.
 */
#include "tables/table_identifier.h"

#include <gtest/gtest.h>

namespace pemblor {
namespace {

TEST(TableIdentifier, DerivedNamesMadeValidForStandardC) {
    struct Case {
        const char* derived;
        const char* identifier;
        // Whether the derived name is valid as it stands, not the identifier made from it; it is
        // true just where both are equal.
        bool valid;
    };
    const Case cases[] = {
        {"logo", "logo", true},
        {"se\xF1"
         "al",
         "se_al", false},  // one Windows-1252 byte, one "_"
        {"9 vidas", "_9_vidas", false},
        {"DejaVu_Sans8.25", "DejaVu_Sans8_25", false},
        {"DejaVu_Sans8,25", "DejaVu_Sans8_25", false},
        {"mi-logo", "mi_logo", false},
        {"int", "int_", false},
        {"uint8_t", "uint8_t_", false},  // <stdint.h>'s own
        {"PROGMEM", "PROGMEM_", false},
        {"", "tabla", false},
        {"_x1", "_x1", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeIdentifier(c.derived), c.identifier) << c.derived;
        EXPECT_EQ(IsValidIdentifier(c.derived), c.valid) << c.derived;
        // The repaired name must itself pass: "int" gains a "_" and is then no keyword, and "9
        // vidas" gains a leading "_" because an identifier cannot start with a digit.
        EXPECT_TRUE(IsValidIdentifier(MakeIdentifier(c.derived))) << c.derived;
    }
}

TEST(TableIdentifier, TheWarningNamesTheOptionAndTheNameWritten) {
    TableOptions options;
    EXPECT_EQ(DerivedNameWarning("logo", "logo", options, false), "");
    const std::string legacy = DerivedNameWarning("mi logo", "mi logo", options, false);
    EXPECT_NE(legacy.find("\"mi logo\""), std::string::npos);
    EXPECT_NE(legacy.find("--name"), std::string::npos);
    // The first argument carries the Windows-1252 byte and the second the same name in UTF-8; the
    // message must quote the readable form and also give the identifier, "se_al".
    const std::string c99 = DerivedNameWarning(
        "se\xF1"
        "al",
        "señal", options, true);
    EXPECT_NE(c99.find("\"señal\""), std::string::npos);
    EXPECT_NE(c99.find("se_al"), std::string::npos);
    EXPECT_NE(c99.find("--name"), std::string::npos);

    // A name set in the options wins over the derived one, so there is nothing left to warn about.
    options.Name = "icono";
    EXPECT_EQ(DerivedNameWarning("mi logo", "mi logo", options, false), "");
    EXPECT_EQ(DeclaredTableName("mi logo", options, true), "icono");
}

// A name cut for a small place keeps whole UTF-8 characters at both ends.
TEST(TableIdentifier, ALongNameIsCutInItsMiddle) {
    // The limit counts characters, not bytes: "señal" takes six bytes in UTF-8 yet fits in 5. In a
    // cut name the "…" counts as one, so 9 leaves four characters at each end.
    EXPECT_EQ(ShortenedName("señal", 5), "señal");
    EXPECT_EQ(ShortenedName("logo", std::string_view::npos), "logo");
    EXPECT_EQ(ShortenedName("versión final ñandú", 9), "vers…andú");
    EXPECT_EQ(ShortenedName("ññññññ", 5), "ññ…ññ");

    // With a limit, both the quoted name and the identifier are cut, each to 4 + 1 + 4 characters.
    const std::string c99 =
        DerivedNameWarning("mi logo de la empresa", "mi logo de la empresa", {}, true, 9);
    EXPECT_NE(c99.find("\"mi l…resa\""), std::string::npos) << c99;
    EXPECT_NE(c99.find("como mi_l…resa (elija otro con --name)"), std::string::npos) << c99;
    EXPECT_NE(InvalidNameWarning("mi logo de la empresa", 9).find("\"mi l…resa\""),
              std::string::npos);
}

TEST(TableIdentifier, NamesTheOptionRefuses) {
    // Near misses of reserved names: another case, a missing "_t" or a longer ending makes them
    // ordinary again.
    for (const char* good : {"logo", "_x", "Letra_10", "a1", "int8", "uint8_t_logo", "my_t",
                             "intx_t", "INT8", "UINT8_MAXIMO", "_x__", "INT8_C_"})
        EXPECT_EQ(TableNameProblem(good), "") << good;
    struct Bad {
        const char* name;
        const char* why;
    };
    // Each breaks the standard C table: a keyword, a name <stdint.h> declares, the PROGMEM the
    // table defines, or a name C keeps for the compiler.
    const Bad bad[] = {
        {"", "NOMBRE"},
        {"9a", "identificador"},
        {"mi logo", "identificador"},
        {"se\xC3\xB1"
         "al",
         "identificador"},
        {"a.b", "identificador"},
        {"a-b", "identificador"},
        {"static", "palabra reservada"},
        {"uint8_t", "<stdint.h>"},
        {"int8_t", "<stdint.h>"},
        {"uint16_t", "<stdint.h>"},
        {"int_least16_t", "<stdint.h>"},
        {"uint_fast64_t", "<stdint.h>"},
        {"uintptr_t", "<stdint.h>"},
        {"intmax_t", "<stdint.h>"},
        {"INT8_MAX", "<stdint.h>"},
        {"UINT16_MAX", "<stdint.h>"},
        {"INT_LEAST8_MIN", "<stdint.h>"},
        {"UINT64_C", "<stdint.h>"},
        {"SIZE_MAX", "<stdint.h>"},
        {"PROGMEM", "AVR"},
        {"_Pragma", "reservados"},
        {"_Bool", "palabra reservada"},
        {"__AVR__", "reservados"},
        {"__x", "reservados"},
    };
    // "_Bool" also starts with an underscore and a capital, like "_Pragma", but must be reported
    // as a keyword.
    for (const Bad& b : bad) {
        const std::string problem = TableNameProblem(b.name);
        EXPECT_NE(problem.find(b.why), std::string::npos) << b.name << ": " << problem;
    }
}

}  // namespace
}  // namespace pemblor
