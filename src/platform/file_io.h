#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace pemblor {

struct FileRead {
    std::vector<std::uint8_t> Bytes;
    QString Error;  // empty when the read worked; otherwise the reason, in Spanish
    bool Ok = false;
    explicit operator bool() const { return Ok; }
};

// Reads at most maxBytes from the start of the file (the probe needs only its header).
FileRead ReadFileStart(const QString& path, std::size_t maxBytes);
FileRead ReadWholeFile(const QString& path);

// Replaces the file at path with exactly these bytes, or leaves any old file whole. The new
// content goes to a sibling file that is renamed over the target only once it is complete, so a
// full disk or a crash never leaves a half-written table where a good one was. Returns an empty
// string on success, else the reason (Spanish, for the message box and the command line).
QString WriteFileAtomically(const QString& path, const std::string& bytes);

}  // namespace pemblor
