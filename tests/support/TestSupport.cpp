/*
 * Holds the shared test plumbing. TempDir makes a uniquely named folder under the system temp
 * directory and removes it recursively. The file helpers read and write whole files in binary.
 * HeadlessTest::SetUp installs a fresh headless platform first and only then resets every
 * subsystem's global state.
 */
#include "support/TestSupport.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "audio/AudioState.h"
#include "game/GameFlow.h"
#include "graphics/FrameBufferView.h"
#include "graphics/GraphicsState.h"
#include "graphics/PixelFormat.h"
#include "render/RenderState.h"
#include "resources/ResourcesState.h"
#include "shell/Display.h"
#include "shell/FrameFigures.h"
#include "shell/FrameHeader.h"
#include "shell/Input.h"
#include "shell/ShellState.h"
#include "objects/ActionList.h"
#include "objects/ObjectsState.h"
#include "startup/Config.h"
#include "world/LightTables.h"
#include "world/World.h"

namespace zttest {

TempDir::TempDir() {
    std::random_device random;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("zt-test-" + std::to_string(random()));
        // create_directory returns false when the name already exists, so another random number is
        // drawn until a new folder is made.
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Owner permissions are added back to the top folder first, so that one a test made unwritable
    // can still be emptied. Errors are ignored so the destructor does not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
    // Truncates an existing file. A failed open writes nothing and reports nothing.
    std::ofstream out(path, std::ios::binary);
    out << content;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    // A file that cannot be opened yields an empty string.
    content << in.rdbuf();
    return content.str();
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Sorted because directory_iterator gives no defined order.
    std::sort(names.begin(), names.end());
    return names;
}

void ResetGameState() {
    config.reset();
    display.reset();
    FrameBufferView.reset();
    FrameHeader.reset();
    pixelFormat = PixelFormat565;
    shell.reset();
    input.reset();
    FrameFigures.reset();
    resources.reset();
    graphics.reset();
    light.reset();
    scheduler.reset();
    objects.reset();
    worldState.reset();
    render.reset();
    ResetGameFlow();
    audio.reset();
}

void HeadlessTest::SetUp() {
    auto machine = std::make_unique<platform::HeadlessPlatform>();
    machine_ = machine.get();
    platform::Install(std::move(machine));
    ResetGameState();
}

}  // namespace zttest
