#pragma once
// The one seam between the game and the machine. The game asks only what is
// declared here; the SDL backend answers for the real program, the headless
// backend for tests, benchmarks and batch tools.

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Window handle: 0 means "no window".
using Window = uint32_t;

// Message ids the game's window procedure handles. The numbers are the
// game's own long-standing message numbers.
enum MessageId : uint32_t {
    MsgCreate = 0x0001,
    MsgDestroy = 0x0002,
    MsgSetFocus = 0x0007,
    MsgKillFocus = 0x0008,
    MsgClose = 0x0010,
    MsgQuit = 0x0012,
    MsgKeyDown = 0x0100,
    MsgKeyUp = 0x0101,
    MsgSysKeyDown = 0x0104,
    MsgSysKeyUp = 0x0105,
    MsgCommand = 0x0111,
};

struct Message {
    Window window = 0;
    uint32_t id = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};

// The window procedure the game registers with its window.
using WindowProcedure = intptr_t (*)(const Message&);

// Answers of the surface operations. Codes other than these are failures;
// the display reports their low 12 bits.
enum SurfaceResult : int32_t {
    SurfaceOk = 0,
    SurfaceLost = 450,
    SurfaceStillDrawing = 540,
    SurfaceFailed = 1,
};

enum class SurfaceKind { Primary, BackBuffer };

enum class MessageBoxIcon { Information, Error, Warning };

// A static sample buffer of the audio device: 0 is "none".
using SampleBuffer = uint32_t;

// The format of a wave's samples: PCM, 8 or 16 bits, one or two channels.
struct WaveFormat {
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t samplesPerSecond = 22050;
    uint16_t bitsPerSample = 16;
};

// A stretch of the music: from a track at minute:second to a track at
// minute:second (the end position itself is not played).
struct MusicStretch {
    int32_t startTrack, startMinute, startSecond;
    int32_t endTrack, endMinute, endSecond;
};

// Answers of the music operations: 0 is success; anything else is the
// error that switches music off.
constexpr int32_t MusicOk = 0;

// How the picture is shown: in a window (sized to the largest whole
// multiple of the mode that fits the desktop, resizable) or on the whole
// screen; scaled to fill as much as keeps its shape, or by whole multiples
// only; with nearest or smooth filtering. 320 x 200 is shown at 4:3.
struct DisplayChoices {
    bool windowed = false;
    bool wholeMultiples = false;
    bool smooth = false;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Clock.
    virtual uint32_t tickCountMs() = 0;  // system tick count
    virtual uint32_t timeMs() = 0;       // multimedia clock
    virtual void sleepMs(uint32_t ms) = 0;

    // Keyboard, by virtual-key number (see Keys.h).
    // Held now, or pressed since the last query of that key.
    virtual bool keyHeld(int vk) = 0;
    // State of the message queue: down, or its toggle set. The toggle flips
    // with every processed press; Caps Lock's toggle is its lock state.
    virtual bool keyQueued(int vk) = 0;
    virtual void clearQueuedKeys() = 0;
    // Whether the key went down since the last time this was asked for it
    // or the queued keys were cleared; its other states stay as they are.
    virtual bool keyWentDown(int vk) = 0;
    // The machine's Caps Lock light: flips with every press of the key and
    // is not cleared with the queued keys.
    virtual bool capsLockOn() = 0;

    // Messages. peekMessage looks without removing; getMessage removes the
    // next message (false when none waits). Processing a key message
    // through getMessage updates the queued key state.
    virtual bool peekMessage(Message& out) = 0;
    // Takes the input events that have come in since the last look into the
    // key and mouse state (their messages are queued as usual), so that a
    // frame can read its keys late. A machine whose input only changes
    // between frames does nothing.
    virtual void pumpInput() {}
    virtual bool getMessage(Message& out) = 0;
    virtual void postMessage(const Message& message) = 0;
    virtual intptr_t dispatch(const Message& message) = 0;
    // What the system does with a message the game does not handle.
    virtual intptr_t defaultWindowProcedure(const Message& message) = 0;

    // Window. createWindow sends MsgCreate (lParam = createParam) through the
    // procedure before it returns (0 on failure); destroyWindow sends
    // MsgDestroy.
    virtual Window createWindow(const std::string& title, WindowProcedure procedure,
                                void* createParam) = 0;
    virtual void destroyWindow(Window window) = 0;
    virtual void setWindowData(Window window, void* data) = 0;
    virtual void* windowData(Window window) = 0;
    // Cursor display counter: visible while the counter is 0 or more.
    virtual int showCursor(bool show) = 0;
    virtual void setCursorPosition(int x, int y) = 0;
    virtual void messageBox(Window owner, const std::string& text, const std::string& caption,
                            MessageBoxIcon icon) = 0;
    // Whether a game window exists anywhere on this machine (another copy).
    virtual bool gameWindowExists() = 0;
    // Asks the copy that runs to bring its window to the front.
    virtual void bringGameWindowForward() = 0;

    // Surface: one 16-bit mode with a primary surface and one back buffer.
    virtual int32_t setVideoMode(int width, int height, int bitsPerPixel) = 0;
    virtual int32_t createSurfaces() = 0;
    virtual void releaseSurfaces() = 0;
    // Red, green and blue masks of the back buffer, ORed together.
    virtual int32_t pixelMasks(uint32_t& masks) = 0;
    virtual int32_t lockBackBuffer(uint16_t*& pixels, int32_t& bytePitch) = 0;
    virtual int32_t unlockBackBuffer() = 0;
    virtual int32_t colourFill(uint16_t colour) = 0;
    virtual int32_t flip() = 0;
    virtual int32_t isLost(SurfaceKind kind) = 0;  // SurfaceOk or SurfaceLost
    virtual int32_t restore(SurfaceKind kind) = 0;
    // Asked before the window is made: flips wait for the display's
    // refresh, where the system can.
    virtual void presentOnRefresh(bool /*on*/) {}
    // The display's refresh rate in hertz; 0 when the system does not say.
    virtual int32_t refreshRate() { return 0; }
    // Sleeps until an event comes or `ms` have passed (the event stays
    // queued); a machine whose clock moves only when asked does not wait.
    virtual void awaitInput(uint32_t /*ms*/) {}
    // Asked before the window is made: how the picture is shown.
    virtual void chooseDisplay(const DisplayChoices& /*choices*/) {}
    // Between a window and the whole screen, at any time.
    virtual void toggleFullScreen() {}
    // The brightness level (1 to 8, 4 as drawn) frames are shown at from
    // the next flip on.
    virtual void setBrightness(int /*level*/) {}

    // The mouse's motion since the last call, in the device's counts (x to
    // the right, y down), while it is captured (none otherwise); a game
    // controller's right stick adds to it as a mouse would move. Captured,
    // the cursor is hidden and held in the window; the machine frees it
    // while the window is not in front.
    virtual void takeMouseMotion(int32_t& dx, int32_t& dy) { dx = dy = 0; }
    virtual void captureMouse(bool /*on*/) {}

    // Audio: one output device, 22050 Hz, 16-bit, mono, which may be
    // absent. Buffers are filled once from samples in their own format
    // (converted once to the device's); a duplicate shares the samples and
    // plays on a channel of its own; play starts from the beginning.
    virtual bool openAudio() = 0;
    virtual void closeAudio() = 0;
    virtual SampleBuffer createBuffer(const WaveFormat& format, const uint8_t* samples, uint32_t bytes) = 0;
    virtual SampleBuffer duplicateBuffer(SampleBuffer buffer) = 0;
    virtual void playBuffer(SampleBuffer buffer, bool looped) = 0;
    virtual void stopBuffer(SampleBuffer buffer) = 0;
    virtual bool bufferPlaying(SampleBuffer buffer) = 0;
    virtual void releaseBuffer(SampleBuffer buffer) = 0;

    // Music standing in for the CD: track files NN (two digits) named
    // "trackNN.ogg", ".flac" or ".wav" in `folder`.
    virtual int32_t openMusic(const std::string& folder) = 0;
    virtual int32_t playMusic(const MusicStretch& stretch) = 0;
    virtual int32_t stopMusic() = 0;
    virtual int32_t closeMusic() = 0;
    // The text of an error of the music operations, or "" when none.
    virtual std::string musicErrorText(int32_t error) = 0;

    // System.
    virtual uint64_t physicalMemoryBytes() = 0;
    virtual std::string programPath() = 0;
};

// The platform in force; installed once at start-up (and by each test).
void Install(std::unique_ptr<Platform> platform);
Platform& Get();

}  // namespace platform
