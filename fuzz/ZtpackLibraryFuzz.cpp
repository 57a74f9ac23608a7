// A resource library of any content through ztpack's reading commands as
// one would run them on it: list, check, export of every entry by the name
// the list shows, and the contact sheet of all its pictures.

#include <sstream>

#include "Commands.h"
#include "FuzzSupport.h"

namespace {

std::string Run(const Words& args) {
    std::ostringstream out, err;
    RunZtpack(args, out, err);
    return out.str();
}

// Where the name of a `ztpack list` line starts: after its index, size
// and offset, each ended by a tab.
size_t NameStart(const std::string& line) {
    size_t at = 0;
    for (int field = 0; field < 3 && at != std::string::npos; ++field) {
        at = line.find('\t', at);
        if (at != std::string::npos) ++at;
    }
    return at;
}

std::vector<std::string> ListedNames(const std::string& listing) {
    std::vector<std::string> names;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);)
        if (const size_t at = NameStart(line); at != std::string::npos) names.push_back(line.substr(at));
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::InstallMachine();
    const std::string library = zfuzz::WriteScratch("fuzz.dat", data, size);
    const std::string picture = zfuzz::ScratchFolder() + "out.png";
    Run({"check", library});
    for (const std::string& name : ListedNames(Run({"list", library}))) Run({"export", library, name, picture});
    Run({"export", library, "--sheet", picture});
    return 0;
}
