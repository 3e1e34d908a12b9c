#include "platform/windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace pemblor {

namespace {
constexpr const char* CodecName = "windows-1252";
}

QString DecodeWindows1252(const std::string& bytes) {
    QStringDecoder decoder(CodecName);
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

Encoded1252 EncodeWindows1252(const QString& text) {
    Encoded1252 out;
    QStringEncoder encoder(CodecName);
    const QByteArray bytes = encoder.encode(text);
    out.Bytes.assign(bytes.constData(), std::size_t(bytes.size()));
    if (DecodeWindows1252(out.Bytes) == text) return out;
    // Slow path, only when something did not survive: encode character by character, and put
    // '?' where the code page has no byte (the converter would put a control character there).
    out.Bytes.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString ch = text.mid(i, len);
        QStringEncoder single(CodecName);
        const QByteArray b = single.encode(ch);
        const std::string chBytes(b.constData(), std::size_t(b.size()));
        if (DecodeWindows1252(chBytes) == ch) {
            out.Bytes += chBytes;
        } else {
            out.Bytes += '?';
            if (!out.Unrepresentable.contains(ch)) out.Unrepresentable += ch;
        }
        i += len - 1;
    }
    return out;
}

}  // namespace pemblor
