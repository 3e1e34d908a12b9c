#include "cli/args/convert_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/cli_table_input.h"
#include "editing/table_rewrite.h"

namespace pemblor::cli {

// Reads a table back (the readers of show) and writes it in the form the options give,
// through the writers of image, gif and font; what is not given stays as the table has it.
Status RunConvert(const Args& args) {
    ConvertArgs options;
    if (const Status parsed = ParseConvertArgs(args, options); !parsed.Ok())
        return UsageFailure(parsed);
    std::vector<std::string> inputs = {options.File};
    if (options.Log) inputs.push_back(*options.Log);
    if (!IsStandardOutput(options.Output))
        if (Status clash = RefuseOutputOverInputs(*options.Output, inputs); !clash.Ok())
            return clash;

    Result<TableInput> input = ReadTableInput(options.File, options.Log);
    if (!input.Ok()) return input.Error();
    const DecodedTable& table = input->Table;
    TableForm source = input->Form;
    if (table.Kind == DecodedKind::EepromBank) {
        const std::size_t index = std::size_t(options.Index.value_or(1));
        if (index > table.Pictures.size())
            return Fail("--index " + std::to_string(index) + ": el banco tiene " +
                            std::to_string(table.Pictures.size()) +
                            (table.Pictures.size() == 1 ? " imagen" : " imágenes"),
                        ExitUsage);
        source = FormOfBankPicture(table.Pictures[index - 1], false);
    }
    const bool colour =
        !table.Pictures.empty() && table.Pictures.front().Pixels != DecodedPixels::Mono;
    Result<TableTarget> target = ResolveConvertTarget(options, table.Kind, colour, source);
    if (!target.Ok()) return Fail(target.Reason(), ExitUsage);
    if (table.Kind == DecodedKind::EepromBank && !target->Index) target->Index = 1;

    Result<RewrittenTable> written = RewriteTable(table, source, *target);
    if (!written.Ok()) {
        // An index past the end is a wrong argument; everything else is the table's.
        const bool index = written.Reason().starts_with("--index");
        return index ? Fail(written.Reason(), ExitUsage)
                     : FileFailure(options.File, written.Reason(), ExitBadInput);
    }
    if (Status out = WriteOutput(options.Output, written->Text); !out.Ok()) return out;
    for (const std::string& loss : written->Losses)
        Note("pemblor-cli: " + options.File + ": perdido: " + loss);
    return Done();
}

}  // namespace pemblor::cli
