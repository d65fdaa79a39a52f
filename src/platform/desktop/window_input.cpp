/*
 * Sorts each SDL event between the menu bar and the program's queue. A short-lived Translator
 * offers pointer and key events to the menu first; what the menu does not claim is queued, with
 * pointer positions moved into the client area. Afterwards it repaints if the menu was involved
 * and queues the command that the menu may have produced. The menu's state lives in the display,
 * so it carries over from one event to the next.
 */
#include "platform/desktop/window_input.h"

namespace tessaral::platform {
namespace {

using Type = Event::Type;

std::optional<Key> ToKey(SDL_Keycode key) {
    // Both the SDL codes and our own run without a gap from F1 to F10, so the distance carries
    // over: SDLK_F3 is 2 past SDLK_F1 and gives kF3.
    if (key >= SDLK_F1 && key <= SDLK_F10) return static_cast<Key>(static_cast<int>(Key::kF1) + key - SDLK_F1);
    switch (key) {
        case SDLK_PAGEUP: return Key::kPageUp;
        case SDLK_PAGEDOWN: return Key::kPageDown;
        case SDLK_END: return Key::kEnd;
        case SDLK_HOME: return Key::kHome;
        case SDLK_LEFT: return Key::kLeft;
        case SDLK_UP: return Key::kUp;
        case SDLK_RIGHT: return Key::kRight;
        case SDLK_DOWN: return Key::kDown;
        case SDLK_INSERT: return Key::kInsert;
        case SDLK_DELETE: return Key::kDelete;
        default: return std::nullopt;
    }
}

/// SDL reports no text for these keys.
std::optional<char> ToControlCharacter(SDL_Keycode key) {
    // The keypad's Enter has a key code too large for a char; the four codes below are the ASCII
    // control characters themselves.
    if (key == SDLK_KP_ENTER) key = SDLK_RETURN;
    if (key == SDLK_RETURN || key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_TAB) {
        return static_cast<char>(key);
    }
    return std::nullopt;
}

// The client area starts below the menu bar, so a place on the bar gets a negative y.
Point ToClient(Point in_window) { return {in_window.x, in_window.y - MenuBar::kHeight}; }

class Translator {
public:
    Translator(DesktopDisplay& display, std::deque<Event>& queue)
        : display_(display), window_(*display.Window()), menu_(display.Menu()), queue_(queue) {}

    void Translate(const SDL_Event& event) {
        // Noted before the event is handled, since handling it may close the menu, and the area
        // that its popups covered must then be repainted as well.
        const bool menu_was_active = menu_.IsActive();
        switch (event.type) {
            case SDL_MOUSEMOTION: OnMove(window_.Unscale(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
            case SDL_KEYDOWN: OnKey(event.key.keysym); break;
            case SDL_TEXTINPUT: OnText(event.text.text); break;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
            default: return;
        }
        if (menu_was_active || menu_.IsActive()) display_.InvalidateAll();
        // Asked after the handlers, so a command chosen by this very event is queued at once,
        // behind anything the event itself queued.
        if (const auto command = menu_.TakeCommand()) {
            queue_.push_back({.type = Type::kMenuCommand, .command = *command});
        }
    }

private:
    void OnMove(Point position) {
        // An open menu claims the pointer wherever it is, not just over the bar.
        display_.SetPointerOverMenu(menu_.IsActive() || position.y < MenuBar::kHeight);
        if (menu_.IsActive()) {
            menu_.OnPointerMove(position);
        } else {
            queue_.push_back({.type = Type::kPointerMove, .position = ToClient(position)});
        }
    }

    void OnButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
        const Button button = event.button == SDL_BUTTON_LEFT ? Button::kLeft : Button::kRight;
        const Point position = window_.Unscale(event.x, event.y);
        const bool is_press = event.state == SDL_PRESSED;

        const bool is_for_menu = menu_.IsActive() || position.y < MenuBar::kHeight;
        // The menu knows only the left button. A right press meant for it is dropped below, while
        // a right release still reaches the queue.
        if (is_for_menu && button == Button::kLeft) is_press ? menu_.OnPress(position) : menu_.OnRelease(position);
        // The game hears of every release, or a button that went down before the menu opened would stay down.
        if (is_for_menu && is_press) return;
        queue_.push_back(
            {.type = is_press ? Type::kButtonDown : Type::kButtonUp, .position = ToClient(position), .button = button});
    }

    void OnKey(const SDL_Keysym& key) {
        // Alt sends a key to the menu even while that is closed, so Alt with F1 never becomes a
        // kKey event.
        if (menu_.IsActive() || (key.mod & KMOD_ALT) != 0) {
            menu_.OnKey(key);
            // A letter that the menu took is not typed as well.
            SDL_FlushEvent(SDL_TEXTINPUT);
        } else if (const auto named = ToKey(key.sym)) {
            queue_.push_back({.type = Type::kKey, .key = *named});
        } else if (const auto character = ToControlCharacter(key.sym)) {
            // Keys that neither table knows queue nothing here; printable characters arrive
            // through OnText instead.
            queue_.push_back({.type = Type::kCharacter, .character = *character});
        }
    }

    void OnText(std::string_view text) {
        for (const char character : text) {
            // The text is UTF-8, and no byte of a longer character lies between ' ' and '~', so
            // such characters are dropped whole.
            const bool is_printable_ascii = character >= ' ' && character <= '~';
            if (is_printable_ascii) queue_.push_back({.type = Type::kCharacter, .character = character});
        }
    }

    void OnWindowEvent(const SDL_WindowEvent& event) {
        if (event.windowID != window_.Id()) return;
        switch (event.event) {
            case SDL_WINDOWEVENT_CLOSE: queue_.push_back({.type = Type::kCloseRequest}); break;
            // This event carries no position, so the pointer is looked up. The program thus learns
            // that it has gone outside, and the menu highlight can follow.
            case SDL_WINDOWEVENT_LEAVE: OnMove(window_.PointerPosition()); break;
            // Translate noted that the menu was open, so dismissing it here still leads to a
            // repaint.
            case SDL_WINDOWEVENT_FOCUS_LOST: menu_.Dismiss(); break;
            default: break;
        }
    }

    DesktopDisplay& display_;
    const ScaledWindow& window_;
    MenuBar& menu_;
    std::deque<Event>& queue_;
};

}  // namespace

void TranslateWindowInput(const SDL_Event& event, DesktopDisplay& display, std::deque<Event>& queue) {
    // Translator binds a reference to the window, so it must not be built while none is open.
    if (display.Window() != nullptr) Translator(display, queue).Translate(event);
}

}  // namespace tessaral::platform
