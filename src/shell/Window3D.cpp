/*
 * Makes the game window and routes its messages to the object behind it. create records the view
 * size and hands the object to the platform. WndProc then finds that object again for each
 * message.
 */
#include "shell/Window3D.h"

#include "shell/ShellState.h"

intptr_t TWindow3D::windowProcedure(const platform::Message& message) {
    return platform::Get().defaultWindowProcedure(message);
}

int TWindow3D::create(int, int, int width, int height, int) {
    maxX = width - 1;
    maxY = height - 1;
    // For a width of 320, maxX is 319 and the centre is 159.
    shell.cursorCentreX = maxX / 2;
    shell.cursorCentreY = maxY / 2;
    viewLeft = 0;
    viewTop = 0;
    viewWidth = width;
    viewHeight = height;
    if (platform::Get().createWindow(title, WndProc, this) == 0) return 0;
    afterCreate();
    return 1;
}

intptr_t WndProc(const platform::Message& message) {
    auto& machine = platform::Get();
    auto* object = static_cast<TWindow3D*>(machine.windowData(message.window));
    // The create message carries the object given to createWindow; storing it here lets every
    // later message find that object.
    if (object == nullptr && message.id == platform::MsgCreate) {
        object = reinterpret_cast<TWindow3D*>(message.lParam);
        machine.setWindowData(message.window, object);
    }
    // Messages that arrive before that object is stored go to the default procedure.
    if (object == nullptr) return machine.defaultWindowProcedure(message);
    return object->windowProcedure(message);
}
