// play: the real game on the headless machine, driven by a key script.

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "main/headless/PlayRunner.h"
#include "main/headless/Subcommands.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// Reads the whole file unchanged, in binary mode with no line-end translation; false only when the
// file cannot be opened.
bool ReadText(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

bool ToNumber(const std::string& text, int32_t& number) {
    const char* end = text.data() + text.size();
    const auto [next, failure] = std::from_chars(text.data(), end, number);
    // The whole text must be one decimal number in int32 range: "12x", "" and "99999999999" all
    // fail.
    return !text.empty() && failure == std::errc{} && next == end;
}

// [--root ROOT] --script FILE [--video N] [--fps N] [--trace]; the script
// read and parsed. An empty answer means the options are good.
std::string ParsePlayOptions(const Arguments& arguments, PlayOptions& options) {
    std::string scriptPath;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // --trace is the only flag without a value; every other name takes the next argument.
        if (name == "--trace") {
            options.trace = true;
            continue;
        }
        // A name at the very end, known or not, is reported as having no value.
        if (i + 1 >= arguments.size()) return "no value for " + name;
        const std::string& value = arguments[++i];
        int32_t number = 0;
        // A repeated option overwrites the earlier value. An unknown name or an unusable number
        // lands in the final else, so "--fps -1" gives "bad option --fps -1".
        if (name == "--root") options.root = value;
        else if (name == "--script") scriptPath = value;
        else if (name == "--video" && ToNumber(value, number)) options.video = number;
        else if (name == "--fps" && ToNumber(value, number) && number >= 0) options.fps = number;
        else return "bad option " + name + " " + value;
    }
    if (scriptPath.empty()) return "--script is needed";
    if (options.root.empty()) options.root = platform::RunningProgramFolder();  // an installed one runs the installed game
    std::string text;
    if (!ReadText(scriptPath, text)) return "cannot read " + scriptPath;
    std::string error;
    if (!ParseScript(text, options.script, error)) return error;
    return {};
}

}  // namespace

int PlayCommand(const Arguments& arguments) {
    PlayOptions options;
    const std::string error = ParsePlayOptions(arguments, options);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\nusage: zt-headless %s\n", error.c_str(), PlayUsage);
        return 2;
    }
    // A reference dynamic_cast throws std::bad_cast unless the installed platform is the headless
    // one, which main installs before calling any subcommand.
    auto& machine = dynamic_cast<platform::HeadlessPlatform&>(platform::Get());
    // Each output line goes to stdout followed by a newline.
    return PlayGame(machine, options, [](const std::string& line) {
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
    });
}
