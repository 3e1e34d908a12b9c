#include "cli/cli_picture.h"

#include <QFileInfo>
#include <QString>
#include <iostream>

#include "cli/cli_commands.h"
#include "platform/file_io.h"
#include "platform/picture_decoder.h"
#include "platform/windows1252.h"

namespace pemblor::cli {

std::optional<ProbeResult> ProbePicture(const std::string& file, const char* notRecognised) {
    const FileRead header = ReadFileStart(QString::fromStdString(file), HeaderSize);
    if (!header) {
        ReportFileError(file, header.Error.toStdString());
        return std::nullopt;
    }
    const ProbeResult probe = ImageProbe(MakeHeaderBytes(header.Bytes));
    switch (probe.Status) {
        case ProbeStatus::NotRecognised:
            ReportFileError(file, notRecognised != nullptr
                                      ? notRecognised
                                      : "no es una imagen BMP, JPEG, GIF ni PNG reconocible");
            return std::nullopt;
        case ProbeStatus::DimensionOverflow:
            ReportFileError(file,
                            notRecognised != nullptr
                                ? notRecognised
                                : "las dimensiones de la imagen se desbordan (mayores de 32767)");
            return std::nullopt;
        case ProbeStatus::Recognised:
            break;
    }
    if (RefusedBySizeRule(probe)) {
        ReportFileError(file, SizeRuleText);
        return std::nullopt;
    }
    return probe;
}

std::optional<OpenedPicture> OpenPicture(const std::string& file) {
    const std::optional<ProbeResult> probe = ProbePicture(file);
    if (!probe) return std::nullopt;
    const QString path = QString::fromStdString(file);
    DecodedPicture decoded = DecodePictureFile(path);
    if (!decoded) {
        ReportFileError(file, decoded.Error.toStdString());
        return std::nullopt;
    }
    return OpenedPicture{*probe, std::move(*decoded.Picture),
                         EncodeWindows1252(QFileInfo(path).fileName()).Bytes};
}

int WriteOutput(const std::optional<std::string>& output, const std::string& bytes) {
    if (!output) {
        std::cout.write(bytes.data(), std::streamsize(bytes.size()));
        std::cout.flush();
        return std::cout ? ExitOk : ExitCannotWrite;
    }
    const QString why = WriteFileAtomically(QString::fromStdString(*output), bytes);
    if (!why.isEmpty()) {
        ReportFileError(*output, why.toStdString());
        return ExitCannotWrite;
    }
    return ExitOk;
}

}  // namespace pemblor::cli
