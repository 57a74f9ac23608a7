#include "startup/Startup.h"

#include <cstdio>
#include <memory>

#include "audio/CdTrackTable.h"
#include "game/GameApplication.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/ProfileSnapshot.h"
#include "shell/Display.h"
#include "shell/Input.h"
#include "shell/KeyBindings.h"
#include "shell/KeyNotes.h"
#include "shell/Scene.h"
#include "shell/ShellState.h"
#include "startup/Config.h"
#include "startup/GameFolders.h"
#include "startup/Messages.h"
#include "startup/SettingKeys.h"
#include "startup/Settings.h"

namespace {

constexpr int InstalledMark = 12;
// The window's title: the game's name, as its title screen shows it.
constexpr const char* GameName = "Grimveil";
// The exit status of a run that ended in a failure it reported (an
// exception, no window or display), for launchers and scripts to see.
constexpr int FailedExit = 1;

void MakeFolders() {
    const std::string& folder = config.userFolder;
    config.screenshotFolder = folder + "\\BMP";
    config.testFolder = folder + "\\TEST";
    config.errorFolder = folder + "\\ERROR";
    config.saveFolder = folder + "\\SAVE";
    MakeFolderPath(folder);
    for (const std::string* path : {&config.screenshotFolder, &config.testFolder, &config.errorFolder, &config.saveFolder})
        platform::MakeDirectory(*path);
    platform::MakeDirectory(folder + "data");  // recorded demos
    config.screenshotPrefix = folder + "\\BMP\\ZT-";
    config.testReportPath = folder + "\\TEST\\TEST.TXT";
    config.errorLogPath = folder + "\\ERROR\\ERROR.TXT";
    config.savePrefix = folder + "\\SAVE\\ZT";
}

// The player's keys and mouse, for the input (after the folders: a bad
// [Keys] line is logged, and so are a fixed key and a key bound twice, which
// stay bound as they are).
void TakeControls(const platform::ProfileSnapshot& settings) {
    input.bindings = ReadKeyBindings(settings, [](Bound command, const std::string& value, const std::string& unknown) {
        LogError("[Keys] %s=%s: no key is called \"%s\"; the command keeps its keys", BoundName(command), value.c_str(),
                 unknown.c_str());
    });
    if (!config.mouse) input.bindings = WithoutMouseButtons(input.bindings);
    for (const KeyNote& note : KeyNotes(input.bindings)) LogError("[Keys] %s", note.text.c_str());
    input.mouseOn = config.mouse;
    input.mouseSpeed = config.mouseSpeed;
}

// Everything after the installation check, inside the failure boundary,
// with the settings file as the check read it.
int StartAndRun(const platform::ProfileSnapshot& settings, std::unique_ptr<TGameApplication>& application) {
    auto& machine = platform::Get();
    config.videoScale = 1;
    config.windowWidth = 320;
    config.windowHeight = 240;
    if (machine.gameWindowExists()) {
        std::fputs("Zt: the game is already running; its window is brought to the front.\n", stderr);
        machine.bringGameWindowForward();
        return 0;
    }

    ReadLibrarySettings(settings, machine.physicalMemoryBytes());
    config.baseFolder = config.dataFolder;
    ReadVideoSettings(settings);
    ReadSoundSettings(settings);
    ReadControlSettings(settings);
    machine.presentOnRefresh(config.smooth && config.maxFps == 0);
    machine.chooseDisplay({config.windowed, config.wholeMultiples, config.smoothFilter});
    loadTrackTable();
    MakeFolders();
    TakeControls(settings);

    application = std::make_unique<TGameApplication>(GameName);
    shell.application = application.get();
    if (!application->create(-10000, -10000, config.windowWidth / config.videoScale,
                             config.windowHeight / config.videoScale, 1)) {
        shell.failureReported = true;  // the machine said why on standard error
        return FailedExit;
    }
    const int code = application->messageLoop();
    // Destroyed here, inside the failure boundary: writing the settings and
    // freeing the game-wide objects may fail too.
    application.reset();
    return code;
}

void ReportFailure(const char* text, const char* caption) {
    shell.failureReported = true;
    LogError("%s", text);
    auto& machine = platform::Get();
    machine.showCursor(true);
    DisplayRelease();
    machine.messageBox(shell.window, text, caption, platform::MessageBoxIcon::Error);
}

// A clean-up after a reported failure: the first failure is the one the
// player sees, so whatever this one raises is not reported again.
template <typename CleanUp>
void Quietly(CleanUp cleanUp) {
    try {
        cleanUp();
    } catch (...) {
    }
}

// After a reported failure the current scene and the application go.
void DiscardAfterFailure(std::unique_ptr<TGameApplication>& application) {
    Quietly(DestroyCurrentScene);
    Quietly([&application] { application.reset(); });
}

void TakeFolders(const GameFolders& folders) {
    config.settingsPath = folders.settings;
    config.dataFolder = folders.data;
    config.userFolder = folders.user;
    MakePlayerSettings(folders);
}

// The folders, the settings read once, the installation mark, then the
// game itself.
int FindAndRun(std::unique_ptr<TGameApplication>& application) {
    auto& machine = platform::Get();
    config.programFolder = ProgramFolderOf(machine.programPath());
    TakeFolders(GameFoldersOf(config.programFolder));
    const platform::ProfileSnapshot settings(config.settingsPath);
    if (ReadSetting(setting::Install, settings) != InstalledMark) {
        machine.messageBox(0, MessageText(8), MessageText(9), platform::MessageBoxIcon::Error);
        return 0;
    }
    return StartAndRun(settings, application);
}

}  // namespace

int RunGame() {
    std::unique_ptr<TGameApplication> application;
    // Running out of memory ends the game as any other failure does.
    try {
        return FindAndRun(application);
    } catch (const GameError& error) {
        ReportFailure(error.text, MessageText(10));
    } catch (...) {
        ReportFailure(MessageText(11), MessageText(12));
    }
    DiscardAfterFailure(application);
    return FailedExit;
}
