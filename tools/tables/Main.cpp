/*
 * Runs a TableBuilder over one table or a whole folder and prints the faults it finds. The exit
 * code is 0 when there are none, 1 for faults or an exception and 2 for wrong arguments.
 */
#include "tables/TableBuilder.h"

#include <fmt/format.h>

namespace {

constexpr const char* Usage = R"(usage: build-tables TABLE.csv             check one language and its regional variants
       build-tables SOURCES [OUTPUT]     check a folder of tables and, if all are sound, write the game's own
)";

bool Run(const std::filesystem::path& source, const char* outputFolder)
{
    const bool oneTable = source.extension() == ".csv";
    TableBuilder builder(oneTable ? source.parent_path() : source);
    if (oneTable)
        builder.Build(source.stem());
    else
        builder.BuildAll();

    for (const std::string& fault : builder.GetFaults())
        fmt::print(stderr, "{}\n", fault);
    // Write removes tables that were not built, so it has to wait for a full build without faults.
    if (builder.GetFaults().empty() && outputFolder && !oneTable)
        builder.Write(outputFolder);
    return builder.GetFaults().empty();
}

} // namespace

int main(int count, char** arguments)
{
    if (count < 2 || count > 3 || arguments[1][0] == '-') {
        fmt::print(stderr, Usage);
        return 2;
    }
    try {
        return Run(arguments[1], count == 3 ? arguments[2] : nullptr) ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
