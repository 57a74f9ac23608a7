// zt-headless: the game's core without a window, one subcommand per run.

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "main/headless/RenderOptions.h"
#include "main/headless/Subcommands.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// One entry of the dispatch table: the exact argv[1] word, the usage line Usage prints, and the
// function given the remaining arguments, whose result becomes the exit code.
struct Subcommand {
    const char* name;
    const char* usage;
    int (*run)(const Arguments&);
};

constexpr Subcommand Subcommands[] = {
    {"check-level", "check-level --root ROOT NAME", CheckLevel},
    {"render", RenderUsage, RenderCommand},
    {"play", PlayUsage, PlayCommand},
    {"replay", ReplayUsage, ReplayCommand},
    {"timedemo", TimedemoUsage, TimedemoCommand},
};

int Usage() {
    std::fprintf(stderr, "usage:\n");
    for (const Subcommand& subcommand : Subcommands) std::fprintf(stderr, "  zt-headless %s\n", subcommand.usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // With no subcommand word at all, print every usage line and exit with 2.
    if (argc < 2) return Usage();
    for (const Subcommand& subcommand : Subcommands) {
        if (std::strcmp(argv[1], subcommand.name) != 0) continue;
        // The headless platform is installed only once a name has matched, so an unknown word
        // reaches Usage without one.
        platform::Install(std::make_unique<platform::HeadlessPlatform>());
        try {
            const int code = subcommand.run(Arguments(argv + 2, argv + argc));
            platform::Install(nullptr);
            return code;
        } catch (const std::bad_alloc&) {
            std::fprintf(stderr, "zt-headless: out of memory\n");
            return 1;
        }
    }
    // No table name matched argv[1].
    return Usage();
}
