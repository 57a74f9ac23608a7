// render: one frame of a level as the game draws it, from a given camera
// placement, written as a screenshot file.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "main/headless/HeadlessGame.h"
#include "main/headless/RenderOptions.h"
#include "main/headless/Subcommands.h"
#include "render/RenderState.h"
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

int Render(const RenderOptions& options) {
    ReadVideoSettings(ConfigureFor(options.root));
    const VideoMode mode = options.video ? MapVideo(*options.video)
                                         : VideoMode{config.videoScale, config.windowWidth, config.windowHeight};
    // The display mode is the window size divided by the video scale.
    LevelView view(options.level, mode.width / mode.scale, mode.height / mode.scale, options.rgb555,
                   static_cast<int16_t>(options.viewSize.value_or(config.viewSize)));
    const Placement camera = view.placeCamera(options.x, options.z, options.heading, options.y);
    Look(options.pitch);
    view.drawFrame(camera);
    WriteFrameTo(options.out);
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
