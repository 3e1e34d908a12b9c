// Every picture format the windows open, decoded from whatever bytes a file holds.
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/qt_file_paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "picture_decode_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);  // Qt's image plugins need an application
    // What "&Abrir", "Agregar" and the command line decode: whatever the header claims, a
    // picture that comes back has passed the size rule on its true size.
    const pemblor::Result<pemblor::Raster> decoded =
        pemblor::DecodePictureToOpen(std::span(data, size));
    if (decoded.Ok()) {
        const pemblor::Raster& r = *decoded;
        if (r.Width() <= 0 || r.Height() <= 0) std::abort();
        if (r.Pixels().size() != std::size_t(r.Width()) * std::size_t(r.Height())) std::abort();
        if (pemblor::RefusedBySizeRule(r.Width(), r.Height())) std::abort();
    } else if (decoded.Reason().empty()) {
        std::abort();  // a failure must always say why
    }
    return 0;
}
