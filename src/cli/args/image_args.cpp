#include "cli/args/image_args.h"

#include "cli/args/picture_table_args.h"

namespace pemblor::cli {

Status ParseImageArgs(const Args& args, ImageArgs& out) {
    PictureTableArgs common;
    const Status wrong = ParsePictureTableArgs(
        args, "image", "--invert", "la tabla a color usa los colores propios de la imagen", common);
    out = ImageArgs{};
    if (!wrong.Ok()) return wrong;
    out.File = common.File;
    out.Dialect = common.Dialect;
    out.Resolution = common.Resolution;
    out.Invert = common.Flag;
    out.Threshold = common.Threshold;
    out.Output = common.Output;
    out.Preview = common.Preview;
    return Done();
}

}  // namespace pemblor::cli
