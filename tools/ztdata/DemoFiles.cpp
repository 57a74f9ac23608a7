/*
 * For demo numbers from 1 to DemoCount, it copies the text of the level whose base is LEVELn out
 * under the base DEMOn, stopping at the first number with no such level.
 */
#include "DemoFiles.h"

#include <algorithm>

int WriteDemoLevels(const std::vector<LevelFile>& levels, const std::string& outFolder) {
    int written = 0;
    for (int demo = 1; demo <= DemoCount; ++demo) {
        const std::string base = "LEVEL" + std::to_string(demo);
        const auto level = std::find_if(levels.begin(), levels.end(), [&](const LevelFile& l) { return l.base == base; });
        if (level == levels.end()) break;
        WriteLevels({LevelFile{"DEMO" + std::to_string(demo), level->text}}, outFolder);
        ++written;
    }
    return written;
}
