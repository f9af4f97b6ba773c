// The console's panels and buttons, built once it arrives on the stage, and its display modes.
#include <stdexcept>

#include "assets/Embedded.h"
#include "framework/Core/LuLudora.h"
#include "framework/Debug/DebugConsole.h"
#include "framework/Debug/DebugConsoleInfo.h"
#include "framework/Debug/DebugJoystick.h"
#include "framework/Debug/LuTrace.h"
#include "framework/Enums/EnumAlign.h"
#include "framework/Helper/HlpDisplayObject.h"
#include "platform/display/Fonts.h"
#include "platform/display/Quad.h"
#include "platform/ui/SliceImages.h"

namespace Ludora {
namespace {
constexpr double kFontSize = 10;
constexpr std::string_view kDashes = "----------";

// Which panels each display mode shows, in the order of DebugConsole::Panel.
constexpr bool kModes[5][6] = {
    // text, camera, grid, device info, frame rate, versions
    {true, true, false, false, true, false},    {true, true, false, false, false, true},
    {true, true, true, false, false, false},    {true, true, false, true, false, false},
    {false, false, false, false, false, false},
};

// Throwing on a missing name lets the callers use the reference unchecked.
const embedded::File& member(std::string_view name) {
    const embedded::File* file = embedded::find(name);
    if (!file) throw std::runtime_error("DebugConsole: no embedded member " + std::string(name));
    return *file;
}

display::TexturePtr texture(std::string_view name) {
    return display::Texture::fromEmbeddedBytes(member(name).bytes);
}

// The console font under its own name, which is returned.
std::string registerFont() {
    const embedded::File& xml = member(DebugConsole::XMLFONT_DEBUGFNT);
    auto font = std::make_shared<display::BitmapFont>(
        texture(DebugConsole::SPRITE_DEBUGFNT),
        std::string_view(reinterpret_cast<const char*>(xml.bytes.data()), xml.bytes.size()));
    // Copied now because the move below empties the pointer. Text fields find the font by this
    // name.
    std::string face = font->face();
    display::Fonts::registerBitmapFont(std::move(font));
    return face;
}

std::shared_ptr<display::TextField> textField(double w, double h, const std::string& font,
                                              std::uint32_t color) {
    auto field = std::make_shared<display::TextField>(w, h, "", font, kFontSize, color);
    field->setHAlign(display::HAlign::Left);
    field->setVAlign(display::VAlign::Top);
    // Touches pass through the text to whatever lies beneath it.
    field->setTouchable(false);
    return field;
}

// A translucent black quad under a text field of the same size.
std::shared_ptr<display::Sprite> textPanel(double w, double h,
                                           const std::shared_ptr<display::TextField>& field) {
    auto panel = std::make_shared<display::Sprite>();
    auto back = std::make_shared<display::Quad>(w, h, 0x000000);
    back->setAlpha(0.3);
    // The quad goes in first so that the text is drawn over it.
    panel->addChild(back);
    panel->addChild(field);
    panel->setTouchable(false);
    return panel;
}
}  // namespace

// Children are drawn in the order they are added, so the grid lies beneath everything else and the
// frame on top. The font comes first because the text fields need its name.
void DebugConsole::build() {
    const std::string font = registerFont();
    const double w = LuLudora::gameWidth(), h = LuLudora::gameHeight();

    auto grid = std::make_shared<ui::TiledImage>(texture(QUADGRID16X16), w, h);
    grid->setAlpha(0.5);
    grid->setTouchable(false);
    panels_[static_cast<int>(Panel::Grid)] = grid;
    addChild(grid);

    buildButtonBar();

    // A reference into the array: assigning to it stores the field where Clear and WriteLine look
    // for it.
    auto& lines = panelFields_[static_cast<int>(Panel::Text)];
    lines = textField(200, 250, font, 0x000000);
    auto text = textPanel(200, 250, lines);
    text->setPosition(0, 36);
    panels_[static_cast<int>(Panel::Text)] = text;
    addChild(text);
    Clear();

    // The device and version texts are worked out once, here. The frame-rate text starts empty
    // because onEnterFrame fills it in later.
    const std::pair<Panel, std::string> infos[] = {{Panel::DeviceInfo, DebugConsoleInfo::deviceText()},
                                                   {Panel::Versions, DebugConsoleInfo::versionText()},
                                                   {Panel::FrameRate, ""}};
    for (const auto& [which, content] : infos) {
        auto& field = panelFields_[static_cast<int>(which)];
        field = textField(200, 400, font, 0x000000);
        field->setText(content);
        auto panel = textPanel(200, 400, field);
        // All three panels take the same place at the top right. They do not collide, since no row
        // of kModes shows more than one of them.
        HlpDisplayObject::SetPositionOnScreen(*panel, EnumVAlign::TOP, 36, EnumHAlign::RIGHT, 0);
        panels_[static_cast<int>(which)] = panel;
        addChild(panel);
    }

    buildCameraPanel(font);

    frame_ = std::make_shared<display::TextField>(w, h, "", font, kFontSize, 0x00FF00);
    frame_->border = true;
    // The frame covers the whole game area, so if it were touchable it would take the touches
    // meant for the buttons and the game.
    frame_->setTouchable(false);
    addChild(frame_);
}

void DebugConsole::buildButtonBar() {
    struct Entry {
        ButtonId id;
        std::string_view picture;
        double x;
    };
    // Buttons stand 32 units apart within a group and 64 between groups: F3 at 128, then Pause at
    // 192.
    static constexpr Entry kButtons[] = {
        {Debug, BUTTONDEBUG, 0},       {F1, BUTTONFUNCTION01, 64},
        {F2, BUTTONFUNCTION02, 96},    {F3, BUTTONFUNCTION03, 128},
        {Pause, BUTTONPAUSE, 192},     {Start, BUTTONSTART, 224},
        {Restart, BUTTONRESTART, 256}, {ScreenShoot, BUTTONSCREENSHOOT, 288},
        {Back, BUTTONBACK, 352},
    };
    auto bar = std::make_shared<display::Sprite>();
    for (const Entry& e : kButtons) {
        auto button = std::make_shared<display::Button>(texture(e.picture));
        button->setX(e.x);
        bar->addChild(button);
        // Stored by id, so the table's order affects only the drawing order and not which action a
        // button has.
        buttons_[e.id] = button;
    }
    if constexpr (DISPLAY_DEBUG_BUTTONS_ON_TOP)
        HlpDisplayObject::SetPositionOnScreen(*bar, EnumVAlign::TOP, 8, EnumHAlign::LEFT, 64);
    else
        HlpDisplayObject::SetPositionOnScreen(*bar, EnumVAlign::BOTTOM, 8, EnumHAlign::LEFT, 64);
    addChild(bar);
}

void DebugConsole::buildCameraPanel(const std::string& font) {
    constexpr double kSize = 200;
    auto panel = std::make_shared<display::Sprite>();
    auto back = std::make_shared<display::Quad>(kSize, kSize, 0x000000);
    back->setAlpha(0.3);
    // Only the background refuses touches here. The panel itself must stay touchable, or the
    // joystick and the zoom buttons inside it would not respond.
    back->setTouchable(false);
    panel->addChild(back);

    auto& field = panelFields_[static_cast<int>(Panel::Camera)];
    field = textField(kSize, 64, font, 0xFFFFFF);
    // Placeholder text, replaced by moveAttachedObject on the first frame after a scene is
    // registered.
    field->setText("CamX:?\nCamY:?\nZoom:?");
    panel->addChild(field);

    joystick_ = std::make_shared<DebugJoystick>();
    joystick_->setScale(0.5);
    joystick_->setPosition(joystick_->width() + 32, joystick_->height() / 2 + 40);
    panel->addChild(joystick_);

    zoomIn_ = std::make_shared<display::Button>(texture(BUTTONPLUS));
    zoomIn_->setPosition(16, 40);
    panel->addChild(zoomIn_);
    zoomOut_ = std::make_shared<display::Button>(texture(BUTTONMINUS));
    zoomOut_->setPosition(16, 104);
    panel->addChild(zoomOut_);

    // In a game 640 high the panel's top is at 640 - 232 = 408 and its bottom at 608, leaving 32
    // units free below it.
    panel->setPosition(0, LuLudora::gameHeight() - (kSize + 32));
    panels_[static_cast<int>(Panel::Camera)] = panel;
    addChild(panel);
}

// The mode picks a row of kModes and must lie between 0 and 4; nothing here checks it. Columns
// follow the Panel order, so mode 3 shows text, camera and device info.
void DebugConsole::applyDisplayMode(unsigned mode) {
    displayMode_ = mode;
    LuTrace::Trace(std::to_string(mode));
    for (std::size_t i = 0; i < panels_.size(); ++i)
        if (panels_[i]) panels_[i]->setVisible(kModes[mode][i]);
}

// Before build has run the panel pointer is null and the answer is false.
bool DebugConsole::panelVisible(Panel panel) const {
    const auto& p = panels_[static_cast<int>(panel)];
    return p && p->visible();
}

const std::string& DebugConsole::panelText(Panel panel) const {
    // Static, so that the returned reference stays valid when there is no field to refer to.
    static const std::string kNone;
    const auto& field = panelFields_[static_cast<int>(panel)];
    return field ? field->text() : kNone;
}

void DebugConsole::WriteLine(std::string_view line) {
    auto& field = panelFields_[static_cast<int>(Panel::Text)];
    // Lines written before the panels are built are dropped.
    if (!field) return;
    const std::string added = "\n" + std::string(line);
    field->setText(field->text() + added);
    // The height is known only once the text is set, so the line is tried first. If it overflows
    // the box, the panel is cleared and the line added again under the title, even if it is too
    // tall by itself.
    if (field->textHeight() <= field->boxHeight()) return;
    Clear();
    field->setText(field->text() + added);
}

void DebugConsole::Clear() {
    if (auto& field = panelFields_[static_cast<int>(Panel::Text)])
        field->setText(std::string(kTitle) + "\n" + std::string(kDashes));
}

}  // namespace Ludora
