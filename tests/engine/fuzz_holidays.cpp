// libFuzzer entry: any bytes through the holiday rules' reader
// (holidayrulescheck.h). Built by scripts/fuzz.sh.
#include "holidayrulescheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string problem = testing::holidayRulesProblem({reinterpret_cast<const char *>(data), size});
    if (!problem.empty()) {
        std::fprintf(stderr, "holiday rules: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
