// The probe reads the first 64 KiB of any file a user picks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "intake/image_probe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const pemblor::HeaderBytes header = pemblor::MakeHeaderBytes(std::span(data, size));
    const pemblor::ProbeResult r = pemblor::ImageProbe(header);
    if (r.Status == pemblor::ProbeStatus::Recognised && (r.Width < 0 || r.Height < 0)) std::abort();
    return 0;
}
