/*
 * Runs the shared picture table parser for gif with --negative as its switch, then copies the
 * result into a freshly reset GifArgs, keeping the default threshold when none was given.
 */
#include "cli/args/gif_args.h"

#include "cli/args/picture_table_args.h"

namespace pemblor::cli {

Status ParseGifArgs(const Args& args, GifArgs& out) {
    PictureTableArgs common;
    const Status wrong =
        ParsePictureTableArgs(args, "gif", "--negative",
                              "las tablas a color usan los colores propios de cada cuadro", common);
    out = GifArgs{};
    if (!wrong.Ok()) return wrong;
    static_cast<PictureTableCommon&>(out) = common;
    out.Negative = common.Flag;
    out.Threshold = common.Threshold.value_or(out.Threshold);
    return Done();
}

}  // namespace pemblor::cli
