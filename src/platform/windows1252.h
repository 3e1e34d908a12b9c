#pragma once

#include <QString>
#include <string>

namespace pemblor {

// Generated tables are Windows-1252 bytes (the compilers they feed are Windows programs); the
// text pane holds them as a QString.
QString DecodeWindows1252(const std::string& bytes);

struct Encoded1252 {
    std::string Bytes;
    QString Unrepresentable;  // each distinct character that has no Windows-1252 byte, in order
    bool Exact() const { return Unrepresentable.isEmpty(); }
};
// Characters without a Windows-1252 byte come out as '?' and are listed, so the caller can ask
// the user before anything is written.
Encoded1252 EncodeWindows1252(const QString& text);

}  // namespace pemblor
