/*
 * Reads the options that shape or tone a picture and checks that they agree with each other.
 * TakePictureOption tries one argument, writes its value to the options and marks it in
 * PictureOptionsSeen; the set it is given decides whether the tone options are known at all and
 * whether repeats are refused. CheckPictureOptions judges the end result, so it belongs after the
 * last argument. Named values go through small tables and a shared lookup.
 */
#include "cli/args/picture_option_args.h"

#include <algorithm>
#include <string>

namespace pemblor::cli {

namespace {

// One accepted spelling and its enum value. The value is held as int so that tables for different
// enums share one type; the caller casts it back to the enum its table was built from.
struct Named {
    std::string_view Name;
    int Value;
};

// Takes the result of TakeValue as it is, so a missing value and an unknown name both give nothing
// and callers need one test. The match is exact, capitals included.
template <std::size_t N>
std::optional<int> Lookup(const std::optional<std::string>& text, const Named (&names)[N]) {
    if (!text) return std::nullopt;
    for (const Named& n : names)
        if (*text == n.Name) return n.Value;
    return std::nullopt;
}

// The error messages below list these spellings by hand, so a new entry in a table needs its
// message changed too.
constexpr Named Tones[] = {{"bgr", int(ToneRule::Bgr)}, {"brightness", int(ToneRule::Brightness)}};
constexpr Named Dithers[] = {{"none", int(DitherMethod::None)},
                             {"floyd-steinberg", int(DitherMethod::FloydSteinberg)},
                             {"atkinson", int(DitherMethod::Atkinson)},
                             {"bayer4", int(DitherMethod::Bayer4)},
                             {"bayer8", int(DitherMethod::Bayer8)}};
constexpr Named Turns[] = {{"0", int(Rotation::None)},
                           {"90", int(Rotation::Cw90)},
                           {"180", int(Rotation::Cw180)},
                           {"270", int(Rotation::Cw270)}};
constexpr Named Flips[] = {
    {"none", int(Mirror::None)}, {"h", int(Mirror::Horizontal)}, {"v", int(Mirror::Vertical)}};

// One side of the box: a whole number from 1, of any number of digits. Fitting takes a side
// past 255 as 255 (no table holds a larger picture), so a side too long for an int is kept as
// the largest the box holds.
std::optional<int> ParseFitSide(std::string_view text) {
    constexpr int Largest = 32767;
    // Refuses signs and blanks, and also the empty side left by "128x" or "x64".
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Leading zeros go before the digits are counted; otherwise "000128" would pass for a
    // six-digit number and become 32767.
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string_view::npos) return std::nullopt;  // 0
    text.remove_prefix(first);
    if (text.size() > 5) return Largest;
    // At most five digits with no leading zero are left, so the number lies in 1 to 99999 and the
    // range check cannot fail: 128 stays 128, 40000 becomes 32767.
    return std::min(int(*ParseIntInRange(text, 1, 99999)), Largest);
}

// "128x64": two whole numbers of pixels joined by an x.
std::optional<FitBox> ParseFitBox(std::string_view text) {
    // Splits at the first x. In "128x64x2" the second one stays in the height, which then fails
    // its digit test.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = ParseFitSide(text.substr(0, x));
    const auto h = ParseFitSide(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return FitBox{*w, *h};
}

}  // namespace

std::optional<Status> TakePictureOption(const Args& args, std::size_t& i, PictureOptionSet set,
                                        PictureOptionsSeen& seen, PictureOptions& out) {
    const std::string& a = args[i];
    // The bank may repeat them: each applies to the pictures after it.
    const bool once = set == PictureOptionSet::All;
    // Sets the mark in both modes but reports a repeat only for the full set, so in the bank a
    // later value replaces the earlier one.
    const auto repeated = [&](bool& flag) {
        const bool again = once && flag;
        flag = true;
        return again;
    };
    // A filled optional means the option was recognised, even when it holds a failure; an empty
    // one is kept for arguments that are not picture options.
    const auto refuse = [](std::string reason) { return std::optional<Status>(Fail(reason)); };
    const std::optional<Status> done(Done());

    // With ShapeOnly these three are passed over and the function returns nothing for them,
    // leaving the caller to refuse them.
    if (set == PictureOptionSet::All) {
        if (a == "--tone") {
            if (repeated(seen.Tone)) return refuse(a + " dado más de una vez");
            const auto v = Lookup(TakeValue(args, i), Tones);
            if (!v) return refuse("--tone admite bgr o brightness");
            out.Tone = ToneRule(*v);
            return done;
        }
        if (a == "--level") {
            if (repeated(seen.Level)) return refuse(a + " dado más de una vez");
            const auto v = TakeValue(args, i);
            const auto n = v ? ParseIntInRange(*v, 0, 255) : std::nullopt;
            if (!n) return refuse("--level necesita un número entero de 0 a 255");
            out.Level = int(*n);
            return done;
        }
        if (a == "--dither") {
            if (repeated(seen.Dither)) return refuse(a + " dado más de una vez");
            const auto v = Lookup(TakeValue(args, i), Dithers);
            if (!v)
                return refuse("--dither admite none, floyd-steinberg, atkinson, bayer4 o bayer8");
            out.Dither = DitherMethod(*v);
            return done;
        }
    }
    if (a == "--fit") {
        if (repeated(seen.Fit)) return refuse(a + " dado más de una vez");
        const auto v = TakeValue(args, i);
        if (v && *v == "none") {
            // Clears a box set earlier, which matters where options repeat: in "--fit 64x64 a.bmp
            // --fit none b.bmp" only a.bmp is fitted.
            out.Fit.reset();
            return done;
        }
        const auto box = v ? ParseFitBox(*v) : std::nullopt;
        if (!box)
            return refuse(
                "--fit necesita ANCHOxALTO, dos números enteros de píxeles desde 1 (por ejemplo "
                "128x64; una caja mayor de 255x255 se toma como 255x255), o none");
        out.Fit = box;
        return done;
    }
    if (a == "--rotate") {
        if (repeated(seen.Turn)) return refuse(a + " dado más de una vez");
        const auto v = Lookup(TakeValue(args, i), Turns);
        if (!v) return refuse("--rotate admite 0, 90, 180 o 270 (grados, en el sentido del reloj)");
        out.Turn = Rotation(*v);
        return done;
    }
    if (a == "--flip") {
        if (repeated(seen.Flip)) return refuse(a + " dado más de una vez");
        const auto v = Lookup(TakeValue(args, i), Flips);
        if (!v) return refuse("--flip admite none, h (izquierda y derecha) o v (arriba y abajo)");
        out.Flip = Mirror(*v);
        return done;
    }
    // Nothing was consumed, so i still points at the same argument.
    return std::nullopt;
}

// Works on final values, so argument order is free: "--level 90 --tone brightness" passes just
// like the reverse.
Status CheckPictureOptions(const PictureOptionsSeen& seen, const PictureOptions& options,
                           OutputDialect dialect, bool haveThreshold,
                           std::string_view colourReason) {
    const bool brightness = options.Tone == ToneRule::Brightness;
    const bool dithered = options.Dither != DitherMethod::None;
    // Tone and dither are judged by value, so an explicit "--tone bgr" or "--dither none" is
    // accepted for a colour table. --level is judged by its mark, as giving it at all is the
    // conflict.
    if (dialect == OutputDialect::AnsiCRgb && (brightness || dithered || seen.Level))
        return Fail("--tone brightness, --level y --dither no valen con --dialect rgb (" +
                    std::string(colourReason) + ")");
    // Comes before the plain --level rule, so "--dither atkinson --level 90" is explained as a
    // clash with dithering rather than as a missing --tone brightness.
    if (dithered && (brightness || seen.Level || haveThreshold))
        return Fail(
            "--dither trama el brillo con su propio umbral: no vale con --tone brightness, "
            "--level ni --threshold");
    if (seen.Level && !brightness) return Fail("--level solo vale con --tone brightness");
    if (haveThreshold && brightness)
        return Fail("--threshold no vale con --tone brightness (su umbral es --level)");
    return Done();
}

}  // namespace pemblor::cli
