// Packs the countries' holiday files (resources/holidays/xx.txt) into one C++
// source, so that the engine reads them without any I/O and the program
// carries them small: comment lines are blanked (their line ends stay, so a
// rule keeps its line number) and each file is deflated with zlib.
//   holidaypack OUTPUT FILE...
// The source is rewritten only when it changes.
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The rules without their comments; the sources named there stay in the files.
std::string withoutComments(const std::string &text)
{
    std::string kept;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto first = std::find_if(line.begin(), line.end(), [](unsigned char c) { return !std::isspace(c); });
        if (first == line.end() || *first != '#')
            kept += line;
        kept += '\n';
    }
    return kept;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: holidaypack OUTPUT FILE...\n");
        return 2;
    }
    const std::string output = argv[1];
    std::vector<std::string> files(argv + 2, argv + argc);
    std::sort(files.begin(), files.end());

    std::string data;
    std::string entries;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string text = withoutComments(readFile(files[i]));
        uLongf packedSize = compressBound(text.size());
        std::vector<Bytef> packed(packedSize);
        if (compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef *>(text.data()), text.size(),
                      Z_BEST_COMPRESSION)
            != Z_OK) {
            std::fprintf(stderr, "holidaypack: cannot pack %s\n", files[i].c_str());
            return 1;
        }
        std::string code = std::filesystem::path(files[i]).stem().string();
        for (char &c : code)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        data += "constexpr unsigned char file" + std::to_string(i) + "[] = {";
        for (uLongf b = 0; b < packedSize; ++b)
            data += (b % 24 == 0 ? "\n    " : "") + std::to_string(packed[b]) + ",";
        data += "\n};\n";
        entries += "    {\"" + code + "\", file" + std::to_string(i) + ", " + std::to_string(text.size()) + "},\n";
    }

    const std::string source = "// Made by engine/holidaypack from resources/holidays/; not to be edited.\n"
                               "#include \"engine/holidays.h\"\n\n"
                               "#include <array>\n\n"
                               "namespace engine {\nnamespace {\n\n"
                               + data + "\nconstexpr std::array<BuiltInHolidays, " + std::to_string(files.size())
                               + "> files{{\n" + entries
                               + "}};\n\n} // namespace\n\n"
                                 "std::span<const BuiltInHolidays> builtInHolidays()\n{\n    return files;\n}\n\n"
                                 "} // namespace engine\n";
    if (readFile(output) == source)
        return 0;
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << source;
    return out.good() ? 0 : 1;
}
