#pragma once

#include <optional>
#include <string>

#include "intake/image_probe.h"
#include "intake/raster.h"

namespace pemblor::cli {

// "&Abrir" without the window: read the file's header, probe it and apply the size rule. Where
// the window would end silently, the file and the reason go to standard error and nothing is
// returned. notRecognised replaces the generic reason for a file the probe does not know.
std::optional<ProbeResult> ProbePicture(const std::string& file,
                                        const char* notRecognised = nullptr);

struct OpenedPicture {
    ProbeResult Probe;
    Raster Picture;
    std::string FileTitle;  // the file's name without its folder, Windows-1252
};
// The probe, then the decoding into the preview raster.
std::optional<OpenedPicture> OpenPicture(const std::string& file);

// "&Guardar" without the dialog: the bytes to the file atomically, or to standard output.
// Returns the exit code.
int WriteOutput(const std::optional<std::string>& output, const std::string& bytes);

}  // namespace pemblor::cli
