/*
 * Turns SDL events into game input and draws the frame that this input refers to. pollDevices
 * drains the event queue through handle, which sends keys to onKey, presses to onPress and pointer
 * movement to the touch controls; the movement vector is worked out once the queue is empty.
 * onPress asks the same layout functions that render draws with, so a press meets what is on
 * screen. The touch controls are the exception: render places them, and later presses use that
 * placement. deliverAnswers advances the clock by which render measures a shown ad, and screenshot
 * runs render once more before reading the pixels back.
 */
#include "platform/window/WindowFramePlatform.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/ScriptedInput.h"
#include "core/ui/Button.h"
#include "platform/AppSystemServices.h"
#include "platform/DialogStack.h"
#include "platform/ServiceActions.h"
#include "platform/WholeFileWriter.h"
#include "platform/ads/AdSandbox.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/ModalOverlays.h"
#include "platform/ui/UiTheme.h"
#include "platform/window/GameWindow.h"

WindowFramePlatform::WindowFramePlatform(Devices devices, const Engine& engine)
    : devices_(devices), engine_(engine), ui_(devices.log) {}

void WindowFramePlatform::pollDevices() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    // Opposite keys cancel out: left and right together give 0, while right and up give (1, 1).
    glm::vec2 move{static_cast<float>(held_.right - held_.left),
                   static_cast<float>(held_.up - held_.down)};
    // Keeps a diagonal from being faster than a straight run: (1, 1) has length 1.41 and becomes
    // about (0.71, 0.71). The length test also keeps the zero vector away from normalize, which
    // would divide by zero.
    if (glm::length(move) > 1.0f) move = glm::normalize(move);
    if (const auto stick = touch_.stick()) move = *stick;
    // The player steers by what the screen shows, whichever way the camera looks.
    if (move != glm::vec2(0.0f)) move = scene_.lastView().groundDirection(move);
    // The comparison comes after the turn into world axes, so a held key is sent again when the
    // camera's heading changes, and an idle device sends nothing.
    if (move != deviceMove_) {
        devices_.input.setMove(move);
        deviceMove_ = move;
    }
}

void WindowFramePlatform::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            devices_.system.quit();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            onKey(event.key);
            break;
        case SDL_WINDOWEVENT:
            // Keys let go while the window was not listening would stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) held_ = {};
            break;
        // Touches come as fingers; the mouse events SDL makes of them would press twice.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                onPress(toPixels(event.button.x, event.button.y), TouchControls::kMouse);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // Kept for the hover highlight in render as well as for the drag. Finger movement
            // leaves it alone.
            pointer_ = toPixels(event.motion.x, event.motion.y);
            touch_.drag(pointer_, TouchControls::kMouse);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                touch_.release(TouchControls::kMouse);
            break;
        case SDL_FINGERDOWN:
            onPress(fingerPixels(event.tfinger.x, event.tfinger.y), event.tfinger.fingerId);
            break;
        case SDL_FINGERMOTION:
            touch_.drag(fingerPixels(event.tfinger.x, event.tfinger.y), event.tfinger.fingerId);
            break;
        case SDL_FINGERUP:
            touch_.release(event.tfinger.fingerId);
            break;
        default:
            break;
    }
}

// The direction flags are updated before the early return below, so a key let go while an ad is up
// does not stay held after it closes.
void WindowFramePlatform::onKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT:
            held_.left = down;
            break;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT:
            held_.right = down;
            break;
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP:
            held_.up = down;
            break;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN:
            held_.down = down;
            break;
        default:
            break;
    }
    // An ad takes no keys; a dialog takes the back key as its dismissal.
    if (!down || key.repeat || devices_.ads.shownAd()) return;
    if (key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
        // With a dialog open, Escape dismisses it instead of going back, and Space does nothing.
        if (devices_.dialogs.top()) {
            devices_.input.add({FrameAction::Kind::DismissDialog, "", ""});
        } else {
            devices_.input.pressBack();
        }
    } else if (key.keysym.scancode == SDL_SCANCODE_SPACE && !devices_.dialogs.top()) {
        devices_.input.pressRoll();
    }
}

// Asks the layers from the topmost down: ad, dialog, canvas buttons, touch controls. An ad or a
// dialog ends the search even when the press misses its buttons, so nothing beneath it reacts.
void WindowFramePlatform::onPress(glm::vec2 point, TouchControls::Pointer pointer) {
    if (pointer == TouchControls::kMouse) pointer_ = point;
    const glm::vec2 window = windowSize();
    if (devices_.ads.shownAd()) {
        if (layOutAd(window).close.contains(point))
            devices_.input.add({FrameAction::Kind::CloseAd, "", ""});
        return;
    }
    if (const Dialog* dialog = devices_.dialogs.top()) {
        const int pressed = layOutDialog(*dialog, window).buttonAt(point);
        // A negative index means that no button was hit; it has to be ruled out before the cast to
        // an unsigned index below.
        if (pressed < 0) return;
        const std::string& label = dialog->buttons[static_cast<std::size_t>(pressed)].label;
        devices_.input.add({FrameAction::Kind::AnswerDialog, label, ""});
        return;
    }
    if (const Button* button = buttonAt(layOutCanvases(engine_, window), point)) {
        devices_.input.add({FrameAction::Kind::PressButton, button->gameObject().path(), ""});
        return;
    }
    // A grabbed stick needs no input from here, because pollDevices reads its position after the
    // events.
    if (touch_.press(point, pointer) == TouchControls::Press::Roll) devices_.input.pressRoll();
}

std::optional<std::string> WindowFramePlatform::apply(const FrameAction& action) {
    return devices_.actions.apply(action);
}

void WindowFramePlatform::deliverAnswers(std::int64_t unscaledNanos) {
    // Sums the unscaled time handed in, which render uses to tell how long an ad has been up.
    realNanos_ += unscaledNanos;
    devices_.ads.pump(unscaledNanos);
}

// Paints from back to front, so the order of the steps decides what covers what: scene, camera
// canvases, overlay canvases, touch controls, then the dialog or the ad.
void WindowFramePlatform::render() {
    const glm::ivec2 size = devices_.window.pixelSize();
    const glm::vec2 window(size);
    // The quality level may change any frame (the settings dialog); all of it applies at once.
    const QualityLevel& quality = engine_.quality().settings();
    scene_.setQuality(quality);
    const glm::ivec2 drawn =
        sceneTarget_.begin(size, quality.resolutionScale, quality.antiAliasing);
    scene_.draw(engine_.drawList(), drawn);
    std::vector<UiItem> items = layOutCanvases(engine_, window);
    // The controls are placed while the panel is still among the items; the next line then removes
    // what they are drawn instead of. Removing first would leave layOut without the panel it takes
    // its place from.
    touch_.layOut(items, window);
    std::erase_if(items, [this](const UiItem& item) { return touch_.replaces(item); });
    const AdStage::ShownAd* ad = devices_.ads.shownAd();
    const Dialog* dialog = devices_.dialogs.top();
    // -1 stands for no ad on screen. The first frame with an ad stores the current time, and later
    // frames keep it until a frame without one resets it.
    if (!ad) adShownAt_ = -1;
    if (ad && adShownAt_ < 0) adShownAt_ = realNanos_;
    // Buttons under an ad or a dialog cannot be pressed, so they get no highlight either.
    const Button* hovered = ad || dialog ? nullptr : buttonAt(items, pointer_);
    const CanvasLayers layers = splitByRenderMode(items);

    // Camera canvases are part of the scene's picture, behind what stands nearer than them, and
    // drawn at the window's size: into the picture when it has that size, else onto the window
    // once the picture is stretched onto it, against its depth stretched alike.
    const bool stretched = sceneTarget_.stretched();
    // The layout size stays the window's in both uses; the argument is the pixel size of the
    // surface being painted.
    const auto paintCamera = [&](glm::ivec2 pixels) {
        ui_.begin(window, pixels);
        paintCameraCanvases(ui_, layers.camera, scene_.lastView(), window, hovered);
        ui_.end();
    };
    if (!stretched) paintCamera(drawn);
    // The flag is true just when camera canvases are still to be painted after the stretch and
    // need the scene's depth there.
    sceneTarget_.finish(stretched && !layers.camera.empty());
    if (stretched) paintCamera(size);

    ui_.begin(window, size);
    paintCanvases(ui_, layers.overlay, window, hovered);
    touch_.paint(ui_);
    // An open dialog is left out while an ad is up, matching onPress, where the ad takes the press
    // first.
    if (dialog && !ad) {
        ui_.box({{0.0f, 0.0f}, window}, ui_theme::kScrim);
        const DialogLayout layout = layOutDialog(*dialog, window);
        paintDialog(ui_, *dialog, layout, layout.buttonAt(pointer_));
    }
    if (ad) {
        // The share of the ad's showing time that has passed: 0 on its first frame, 0.25 after a
        // quarter of kShowNanos. It is not capped here.
        const auto watched =
            static_cast<float>(realNanos_ - adShownAt_) / static_cast<float>(AdStage::kShowNanos);
        paintAd(ui_, *ad, layOutAd(window), watched);
    }
    ui_.end();
    ui_.endFrame();
}

void WindowFramePlatform::endFrame() { devices_.window.swap(); }

std::optional<std::string> WindowFramePlatform::screenshot(const std::filesystem::path& file) {
    // The pixels are read before any swap, so they are those of this drawing. No time is added in
    // between, so a shown ad keeps its progress.
    render();
    const glm::ivec2 size = devices_.window.pixelSize();
    // Four bytes per pixel, so a window 1280 pixels wide has rows of 5120 bytes.
    const auto row = static_cast<std::size_t>(size.x) * 4;
    std::vector<unsigned char> pixels(row * static_cast<std::size_t>(size.y));
    // Without padding, rows lie exactly `row` bytes apart, as rowAt and the PNG stride expect.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads bottom row first; PNG starts at the top: the rows are swapped in place, so the
    // picture is held once. The picture is opaque.
    const auto rowAt = [&](int y) {
        return pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y));
    };
    // The two indices meet in the middle: with 5 rows, 0 and 4 then 1 and 3 are swapped, and row 2
    // stays.
    for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(rowAt(top), rowAt(top) + static_cast<std::ptrdiff_t>(row), rowAt(bottom));
    }
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    if (size.x <= 0 || size.y <= 0) return "the window has no pixels";
    // Encoded in memory and written by us, so that a failed write or close is seen.
    std::string png;
    // The encoder may hand over its output in several pieces, so they are appended. The lambda
    // captures nothing because it must convert to a plain C function pointer; the string comes in
    // through `into`.
    const auto append = [](void* into, void* data, int length) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(data),
                                                static_cast<std::size_t>(length));
    };
    if (!stbi_write_png_to_func(append, &png, size.x, size.y, 4, pixels.data(),
                                static_cast<int>(row))) {
        return "the picture could not be encoded";
    }
    return writeWholeFile(file, png);
}

glm::vec2 WindowFramePlatform::windowSize() const { return glm::vec2(devices_.window.pixelSize()); }

glm::vec2 WindowFramePlatform::fingerPixels(float x, float y) const {
    // SDL gives 0 to 1 across the window: (0.5, 0.25) in 1280 x 720 pixels is (640, 180).
    return glm::vec2(x, y) * windowSize();
}

// Mouse events count in window points, which differ from pixels on dense displays: at 2 pixels per
// point, (100, 50) becomes (200, 100).
glm::vec2 WindowFramePlatform::toPixels(int x, int y) const {
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) *
           devices_.window.pixelsPerPoint();
}
