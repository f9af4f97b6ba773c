/*
 * Edits one line of UTF-8 text from the runtime's text and key events while the input holds the
 * focus. The focus is one pointer shared by all inputs; setFocus and clearFocus move it, and
 * listen attaches or detaches the key and stage-touch listeners to match. Typed text and Backspace
 * change text_, then refresh brings the field and caret in line before "change" is raised. Code
 * that changes the text or the focus must call refresh afterwards, since the caret's place and
 * visibility are worked out only there.
 */
#include "platform/ui/TextInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/display/Engine.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/NativeStage.h"

namespace ui {
namespace {
constexpr double kInset = 4;  // text distance from the box's left and right edges
constexpr double kCaretWidth = 2;
TextInput* gFocused = nullptr;

// UTF-8 bytes of the form 10xxxxxx continue a character; any other byte starts one.
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first `chars` code points of a UTF-8 text.
std::string firstChars(const std::string& s, int chars) {
    // Zero or less returns the whole text, which is how a maximum of 0 comes to mean no limit.
    if (chars <= 0) return s;
    int seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (isContinuation(s[i])) continue;
        // Cuts where the character after the last allowed one starts. For "aéb" and 2 characters,
        // b starts at byte 3 with seen already 2, so bytes 0 to 2 stay and the two-byte é is not
        // split.
        if (seen++ == chars) return s.substr(0, i);
    }
    return s;
}

// Removes the continuation bytes first, then the byte that starts the character, so a two-byte é
// goes in one step. Empty text is left alone.
void dropLastChar(std::string& s) {
    while (!s.empty() && isContinuation(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}

// The SDL text input calls are skipped when the video subsystem is not running, for instance in a
// run without a window.
bool videoReady() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

TextEditorStyle& TextInput::defaultStyle() {
    static TextEditorStyle style;
    return style;
}

TextInput* TextInput::focused() {
    return gFocused;
}

// The style is copied, so later changes to defaultStyle() affect only inputs made after them. The
// caret is added last to lie over the text, and refresh comes at the end because it uses both the
// field and the caret.
TextInput::TextInput(double width, double height) : style_(defaultStyle()), w_(width), h_(height) {
    background_ = std::make_shared<display::Quad>(width, height, 0xFFFFFF);
    addChild(background_);
    field_ = std::make_shared<display::TextField>(std::max(0.0, width - 2 * kInset), height, "",
                                                  style_.fontName, style_.fontSize, style_.color);
    field_->setX(kInset);
    field_->setHAlign(display::HAlign::Left);
    field_->setWordWrap(false);
    addChild(field_);
    caret_ =
        std::make_shared<display::Quad>(kCaretWidth, std::min(height, style_.fontSize * 1.2), style_.color);
    caret_->setVisible(false);
    addChild(caret_);
    addEventListener(display::events::Touch, [this](display::Event& e) { onTouch(e); });
    // Off the stage no touch can take the focus away again.
    addEventListener(display::events::RemovedFromStage, [this](display::Event&) { clearFocus(); });
    refresh();
}

// Only an input off the stage can die, so no stage listener is left; the runtime's are guarded.
TextInput::~TextInput() {
    // Keeps focused() from returning a destroyed input.
    if (gFocused == this) gFocused = nullptr;
}

void TextInput::setText(std::string text) {
    text_ = firstChars(text, maxChars_);
    refresh();
}

void TextInput::setMaxChars(int chars) {
    maxChars_ = std::max(0, chars);
    // Runs the present text through the new limit. A negative limit has become 0 and cuts nothing.
    setText(text_);
}

void TextInput::setEnabled(bool on) {
    enabled_ = on;
    if (!on) clearFocus();
}

void TextInput::setBackground(std::uint32_t rgb, double alpha) {
    background_->setColor(rgb);
    background_->setAlpha(alpha);
}

void TextInput::refresh() {
    field_->setText(text_);
    // Show the end of a text longer than the box: that is where typing happens.
    field_->setHAlign(display::HAlign::Left);
    if (field_->textWidth() > field_->boxWidth()) field_->setHAlign(display::HAlign::Right);
    const display::Rectangle b = field_->textBounds();
    // The text bounds are in the field's own space, which starts kInset from the box's left edge.
    // Text ending at 30 puts the caret at 34; empty text puts it at 4. The minimum keeps the
    // caret's full width inside the box.
    caret_->setPosition(std::min(w_ - kCaretWidth, kInset + (text_.empty() ? 0 : b.right())),
                        (h_ - caret_->quadHeight()) / 2);
    caret_->setVisible(hasFocus() && editable_);
}

void TextInput::setFocus() {
    if (hasFocus() || !enabled_ || isDisposed()) return;
    // The old holder must let go first: its clearFocus stops SDL text input, which would otherwise
    // undo the start made by listen(true) below. It also puts its "focusOut" ahead of this input's
    // "focusIn".
    if (gFocused) gFocused->clearFocus();
    gFocused = this;
    listen(true);
    refresh();
    dispatchEventWith(events::FocusIn);
}

void TextInput::clearFocus() {
    if (!hasFocus()) return;
    // Cleared before refresh, which hides the caret because hasFocus() is now false, and before
    // the event, so a listener that calls clearFocus again returns at once.
    gFocused = nullptr;
    listen(false);
    refresh();
    dispatchEventWith(events::FocusOut);
}

// Detaches whatever is attached before attaching anew, so repeated calls never leave two sets of
// listeners. The source pointers remember where the listeners were added, so removal does not
// depend on the current engine or stage.
void TextInput::listen(bool on) {
    if (keySource_) {
        keySource_->removeEventListener(runtime::events::TextInput, textListener_);
        keySource_->removeEventListener(runtime::events::KeyDown, keyListener_);
        keySource_ = nullptr;
    }
    if (touchSource_) {
        touchSource_->removeCaptureListener(display::events::Touch, stageCapture_);
        touchSource_->removeEventListener(display::events::Touch, stageTouch_);
        touchSource_ = nullptr;
    }
    if (!on) {
        if (videoReady()) SDL_StopTextInput();
        return;
    }
    display::Engine* engine = display::Engine::current();
    if (engine) {
        keySource_ = &engine->nativeStage();
        textListener_ = keySource_->addEventListener(
            runtime::events::TextInput, [this](runtime::Event& e) { onText(e); }, lifeToken());
        keyListener_ = keySource_->addEventListener(
            runtime::events::KeyDown, [this](runtime::Event& e) { onKey(e); }, lifeToken());
    }
    if (display::Stage* st = stage()) {
        touchSource_ = st;
        // Capture hears touches on any object; the plain listener those on the bare stage.
        stageCapture_ =
            st->addCaptureListener(display::events::Touch, [this](display::Event& e) { onStageTouch(e); });
        stageTouch_ =
            st->addEventListener(display::events::Touch, [this](display::Event& e) { onStageTouch(e); });
    }
    if (videoReady()) {
        if (engine) {
            const display::Rectangle b = getBounds(nullptr);
            // Converts stage units to window pixels for SDL: with the viewport at x 10 and a scale
            // of 2, a box at x 20 that is 100 wide gives x 50 and width 200.
            const double k = engine->contentScaleFactor();
            SDL_Rect r{static_cast<int>(engine->viewPort().x + b.x * k),
                       static_cast<int>(engine->viewPort().y + b.y * k), static_cast<int>(b.width * k),
                       static_cast<int>(b.height * k)};
            SDL_SetTextInputRect(&r);
        }
        SDL_StartTextInput();
    }
}

void TextInput::onTouch(display::Event& e) {
    auto& te = static_cast<display::TouchEvent&>(e);
    display::Touch* t = te.getTouch(this, display::TouchPhase::Ended);
    // A touch claimed by a drag, such as scrolling a list that holds this input, must not take the
    // focus when it ends.
    if (!t || t->claimed) return;
    const display::Point p = t->getLocation(this);
    if (getBounds(this).contains(p.x, p.y)) setFocus();
}

void TextInput::onStageTouch(display::Event& e) {
    auto& te = static_cast<display::TouchEvent&>(e);
    for (display::Touch* t : te.touches())
        if (t->phase == display::TouchPhase::Began && !contains(t->target())) {
            clearFocus();
            return;
        }
}

void TextInput::onText(runtime::Event& e) {
    if (!editable_) return;
    const std::string typed = text_ + static_cast<runtime::TextInputEvent&>(e).text;
    const std::string kept = firstChars(typed, maxChars_);
    // At the limit the cut gives back the old text, so nothing is raised. With a maximum of 3,
    // "ab" plus "cde" becomes "abc", and a further "d" changes nothing.
    if (kept == text_) return;
    text_ = kept;
    refresh();
    dispatchEventWith(display::events::Change);
}

void TextInput::onKey(runtime::Event& e) {
    const auto code = static_cast<runtime::KeyboardEvent&>(e).keyCode;
    // Enter is raised even when the input is not editable. Characters arrive through onText, so
    // only Enter and Backspace are handled here.
    if (code == runtime::keys::Enter) {
        dispatchEventWith(events::Enter);
    } else if (code == runtime::keys::Backspace && editable_ && !text_.empty()) {
        dropLastChar(text_);
        refresh();
        dispatchEventWith(display::events::Change);
    }
}

// Uses the box alone, so long text or the caret cannot enlarge the bounds.
display::Rectangle TextInput::getBounds(const display::DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformBounds({0, 0, w_, h_});
}

display::DisplayObject* TextInput::hitTest(display::Point local) {
    if (!visible() || !touchable()) return nullptr;
    // Answers for its children, so touches target the input itself. The right and bottom edges are
    // outside.
    return local.x >= 0 && local.y >= 0 && local.x < w_ && local.y < h_ ? this : nullptr;
}

void TextInput::dispose() {
    // Must precede the base disposal, as it still refreshes the field and caret and raises
    // "focusOut".
    clearFocus();
    DisplayObjectContainer::dispose();
}

}  // namespace ui
