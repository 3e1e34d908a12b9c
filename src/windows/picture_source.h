#pragma once

#include <QString>
#include <string>

#include "intake/image_probe.h"

namespace pemblor {

// The picture file the main window last chose in its open dialog, as the other windows may
// read it: they never reach into the main window's state.
struct PictureSource {
    QString Path;       // empty until a file was chosen
    QString FileTitle;  // the open dialog's file title of that choice
    ImageKind Kind = ImageKind::Png;

    // The name the tables are declared under: the file title without its kind's extension,
    // in the Windows-1252 bytes the compiler reads.
    std::string TableName() const;
};

}  // namespace pemblor
