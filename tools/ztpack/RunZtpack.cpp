/*
 * Runs one ztpack command, chosen by the first word and looked up in a fixed table of five command
 * functions, and hands it the remaining words and the output stream. Before each command it resets
 * the shared resources state and sets the global pixel format, so a command never sees data left
 * by an earlier run. A thrown ToolError, GameError or std::bad_alloc becomes one "ztpack:" line on
 * the error stream and exit code 1. An unknown or absent command prints the usage text and returns
 * 2.
 */
#include <map>
#include <new>

#include "Commands.h"
#include "ToolError.h"
#include "graphics/PixelFormat.h"
#include "resources/ResourcesState.h"
#include "startup/Messages.h"

namespace {

constexpr const char* Usage =
    "usage: ztpack build MANIFEST OUT\n"
    "       ztpack list LIB\n"
    "       ztpack extract LIB NAME OUTFILE\n"
    "       ztpack export LIB NAME OUT.png\n"
    "       ztpack export LIB --sheet OUT.png\n"
    "       ztpack check LIB\n";

// Game failure texts start with a line break.
std::string Trimmed(const char* text) {
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.front() == '\n') trimmed.erase(0, 1);
    while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
    return trimmed;
}

}  // namespace

int RunZtpack(const Words& args, std::ostream& out, std::ostream& err) {
    using Command = int (*)(const Words&, std::ostream&);
    static const std::map<std::string, Command> commands = {
        {"build", BuildCommand}, {"list", ListCommand},   {"extract", ExtractCommand},
        {"export", ExportCommand}, {"check", CheckCommand},
    };
    // An empty argument list maps to end(), so args[0] is never read.
    auto command = args.empty() ? commands.end() : commands.find(args[0]);
    if (command == commands.end()) {
        err << Usage;
        return 2;
    }
    resources.reset();
    pixelFormat = PixelFormat565;  // pictures stay as stored
    try {
        // The command sees only the words after its name, e.g. "list a.lib" passes {"a.lib"}.
        return command->second(Words(args.begin() + 1, args.end()), out);
    } catch (const ToolError& error) {
        err << "ztpack: " << error.text << "\n";
    } catch (const GameError& error) {
        err << "ztpack: " << Trimmed(error.text) << "\n";
    } catch (const std::bad_alloc&) {
        err << "ztpack: out of memory\n";  // a library larger than this machine can hold
    }
    return 1;
}
