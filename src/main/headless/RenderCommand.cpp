// render: one frame of a level as the game draws it, from a given camera
// placement, written as a screenshot file.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "graphics/FrameBufferView.h"
#include "main/headless/HeadlessGame.h"
#include "main/headless/RenderOptions.h"
#include "main/headless/Subcommands.h"
#include "platform/Paths.h"
#include "render/RenderState.h"
#include "resources/ResourcesState.h"
#include "resources/Screenshot.h"
#include "shell/FrameHeader.h"
#include "startup/Config.h"
#include "startup/Messages.h"
#include "startup/Settings.h"

namespace {

// The look keys pressed |pitch| / 5 times, up for a positive pitch.
void Look(int32_t pitch) {
    ViewLook& look = render.look;
    look.centre();
    for (int32_t press = 0; press < std::abs(pitch) / PitchStep; ++press)
        look.look(pitch > 0 ? look.lookStep : -look.lookStep);
}

// The screenshot writer names its files itself: write beside the wanted
// file under a name made from it, then move it there.
void WriteFrame(const std::string& out) {
    const std::string prefix = out + "-";
    config.screenshotPrefix = prefix;
    std::string written = prefix + std::to_string(resources.screenshotNumber) + ".bmp";
    for (char& c : written) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    saveScreenshot(FrameHeader, FrameBufferView.pixelBase);
    std::error_code failure;
    std::filesystem::rename(platform::NativePath(written), out, failure);
    if (failure) RaiseError("\nCannot write %s", out.c_str());
}

int Render(const RenderOptions& options) {
    ConfigureFor(options.root);
    ReadVideoSettings();
    const VideoMode mode = options.video ? MapVideo(*options.video)
                                         : VideoMode{config.videoScale, config.windowWidth, config.windowHeight};
    // The display mode is the window size divided by the video scale.
    LevelView view(options.level, mode.width / mode.scale, mode.height / mode.scale, options.rgb555,
                   static_cast<int16_t>(options.viewSize.value_or(config.viewSize)));
    const Placement camera = view.placeCamera(options.x, options.z, options.heading, options.y);
    Look(options.pitch);
    view.drawFrame(camera);
    WriteFrame(options.out);
    return 0;
}

}  // namespace

int RenderCommand(const Arguments& arguments) {
    RenderOptions options;
    std::string error;
    if (!ParseRenderOptions(arguments, options, error)) {
        std::fprintf(stderr, "%s\nusage: zt-headless %s\n", error.c_str(), RenderUsage);
        return 2;
    }
    try {
        return Render(options);
    } catch (const GameError& failure) {
        render.reset();
        std::printf("%s\n", Trimmed(failure.text).c_str());
        return 1;
    }
}
