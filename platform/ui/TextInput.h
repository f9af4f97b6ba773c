#pragma once
// A one-line text input: a coloured box showing its text, which takes the keyboard while it has
// the focus. A tap on it gives it the focus (at most one input has it); a touch anywhere else on
// the stage, clearFocus() or disposal take it away. While focused it reads the runtime's text and
// key events (SDL text input, which brings up the on-screen keyboard where the platform has one):
// typed text is appended up to the maximum length in characters, Backspace removes the last
// character, Return raises "enter".
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Event.h"

namespace runtime {
class NativeStage;
}

namespace ui {

namespace events {
inline constexpr const char* FocusIn = "focusIn";
inline constexpr const char* FocusOut = "focusOut";
inline constexpr const char* Enter = "enter";
}  // namespace events

// The look of the text and the soft keyboard asked for. The two keyboard fields are hints that
// platforms without an on-screen keyboard ignore.
struct TextEditorStyle {
    std::string fontName;
    double fontSize = 12;
    std::uint32_t color = 0x000000;
    std::string returnKeyLabel = "default";
    std::string softKeyboardType = "default";
};

class TextInput : public display::DisplayObjectContainer {
  public:
    // The application-wide style that every input takes when it is made.
    static TextEditorStyle& defaultStyle();
    // The input that has the focus, or null.
    static TextInput* focused();

    TextInput(double width, double height);
    ~TextInput() override;

    const std::string& text() const { return text_; }
    // Cut to the maximum length; raises nothing ("change" follows typing only).
    void setText(std::string text);
    // In characters (code points); 0 means no limit. Longer text is cut at once.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int chars);
    bool isEditable() const { return editable_; }
    void setEditable(bool on) { editable_ = on; }
    // A disabled input looks the same but takes no focus.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);
    const TextEditorStyle& style() const { return style_; }
    void setBackground(std::uint32_t rgb, double alpha = 1);
    display::TextField& textField() { return *field_; }

    bool hasFocus() const { return focused() == this; }
    // Raises "focusIn" / "focusOut" when the focus really changes.
    void setFocus();
    void clearFocus();

    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override;
    display::DisplayObject* hitTest(display::Point local) override;
    void dispose() override;

  private:
    void onTouch(display::Event& e);
    void onStageTouch(display::Event& e);
    void onText(runtime::Event& e);
    void onKey(runtime::Event& e);
    void listen(bool on);
    void refresh();

    TextEditorStyle style_;
    double w_, h_;
    std::shared_ptr<display::Quad> background_, caret_;
    std::shared_ptr<display::TextField> field_;
    std::string text_;
    int maxChars_ = 0;
    bool editable_ = true, enabled_ = true;

    runtime::NativeStage* keySource_ = nullptr;
    display::DisplayObject* touchSource_ = nullptr;
    runtime::ListenerId textListener_ = 0, keyListener_ = 0, stageCapture_ = 0, stageTouch_ = 0;
};

}  // namespace ui
