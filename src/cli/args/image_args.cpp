/*
 * Runs the shared picture table parser for image with --invert as its switch; the threshold stays
 * optional, so a missing one can be told from any given value.
 */
#include "cli/args/image_args.h"

#include "cli/args/picture_table_args.h"

namespace pemblor::cli {

Status ParseImageArgs(const Args& args, ImageArgs& out) {
    PictureTableArgs common;
    const Status wrong = ParsePictureTableArgs(
        args, "image", "--invert", "la tabla a color usa los colores propios de la imagen", common);
    out = ImageArgs{};
    if (!wrong.Ok()) return wrong;
    static_cast<PictureTableCommon&>(out) = common;
    out.Invert = common.Flag;
    out.Threshold = common.Threshold;
    return Done();
}

}  // namespace pemblor::cli
