// Draws every control, widget and label style of the interface, with the kit's tab bars, list,
// slice images and text input, into one PNG for a person to review: on the left over the white of
// the home screen, on the right over a dark panel (0x333333 at alpha 0.6). Written to
// <build>/tests/game/contact/UiControls.png. Each control's box must hold the colours it draws, in
// the shares a bar's value or a tab's selection gives them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Com/Ui/ControlBase/ButtonIco.h"
#include "game/Com/Ui/ControlBase/ButtonMultiState.h"
#include "game/Com/Ui/ControlBase/ButtonQuadTxt.h"
#include "game/Com/Ui/ControlBase/ButtonTexture.h"
#include "game/Com/Ui/ControlBaseExt/ImageQuadCentered.h"
#include "game/Com/Ui/ControlBaseExt/ProgressBar2Ico.h"
#include "game/Com/Ui/ControlBaseExt/ProgressBar2Quad.h"
#include "game/Com/Ui/ControlBaseExt/TextFieldExt.h"
#include "game/Com/Ui/ControlTheme/CssColor.h"
#include "game/Com/Ui/ControlTheme/LabelFactory.h"
#include "game/Com/Ui/ControlTheme/LabelStyleType.h"
#include "game/Com/Ui/Uc/Com/PanelBase.h"
#include "game/Com/Ui/Uc/Com/UcTitleView.h"
#include "game/Com/Ui/Uc/Com/UcTpirseBig.h"
#include "game/Global/GlobalConf.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/ui/ScrollContainer.h"
#include "platform/ui/SliceImages.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"
#include "tests/framework/Harness.h"
#include "tests/game/Com/Ui/UiTestAssets.h"

using namespace Vx;
using display::DisplayObjectPtr;

namespace {
using uitest::texture;

display::TexturePtr uiCom(const std::string& name) {
    return texture("UiCom", name);
}

template <class L>
std::shared_ptr<ui::LayoutGroup> group(double gap, ui::VerticalAlign v = ui::VerticalAlign::Top) {
    auto layout = std::make_shared<L>();
    layout->gap = gap;
    layout->verticalAlign = v;
    return std::make_shared<ui::LayoutGroup>(layout);
}

// A colour that a control draws, at `alpha` over the column's background, covering between `least`
// and `most` of the control's box.
struct Ink {
    // The control's own colour, before alpha mixes it with the background. expectDrawn does that
    // mixing for each column, so one list of inks serves both.
    std::uint32_t rgb;
    // Both limits are shares of the box, from 0 to 1. A least alone asks that the colour is there,
    // while {kGrey, 0, 0.05} asks that it is nearly absent and {0xFF00FF, 0, 0, 0.5} that not one
    // pixel shows it.
    double least, most = 1, alpha = 1;
};

struct Drawn {
    std::string name;
    // Not owned. It is read after rendering, so the display tree that holds the control must still
    // be alive then; the test keeps both columns until it ends.
    const display::DisplayObject* control;
    std::vector<Ink> inks;
    std::uint32_t background;
};

// What one column is drawn on and with, and what it asks of the sheet.
struct Column {
    const char* name;
    std::uint32_t background;  // as it shows on the sheet
    std::uint32_t ink;         // of the captions
    runtime::EventDispatcher& profile;
    std::vector<display::DisplayObject*>& toPress;
    std::vector<Drawn>& drawn;
};

// Mixes each 8-bit channel by itself and puts it back in its place. For the dark panel, 0x33 is
// 51, and 51 × 0.6 + 255 × 0.4 = 132.6 rounds to 133, which gives 0x858585. Alpha must stay within
// 0 to 1, or a channel could pass 255 and spill into the one above it.
std::uint32_t blend(std::uint32_t rgb, double alpha, std::uint32_t under) {
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double a = (rgb >> shift) & 255, b = (under >> shift) & 255;
        out |= static_cast<std::uint32_t>(std::lround(a * alpha + b * (1 - alpha))) << shift;
    }
    return out;
}

// One control with its name above it; `inks` are what its box must hold.
DisplayObjectPtr cell(const std::string& name, DisplayObjectPtr control, Column& col, std::vector<Ink> inks) {
    // Notes the control before it is moved into the group below, as the local pointer is empty
    // after that. The column's name goes in front because both columns draw controls of the same
    // names.
    col.drawn.push_back(
        {std::string(col.name) + ": " + name, control.get(), std::move(inks), col.background});
    auto c = group<ui::VerticalLayout>(4);
    auto caption = std::make_shared<display::TextField>(800, 16, name, "OpenSansRegular", 12, col.ink);
    // Starts 800 wide so that the text can be measured on one line, then shrinks to the wider of
    // the control and the text. Left at 800, each caption would push the neighbouring cells away.
    caption->setHAlign(display::HAlign::Left);
    caption->setWordWrap(false);
    caption->setWidth(std::max(control->width(), caption->textWidth() + 2));
    c->addChild(caption);
    c->addChild(std::move(control));
    return c;
}

DisplayObjectPtr row(std::vector<DisplayObjectPtr> cells) {
    auto r = group<ui::HorizontalLayout>(24);
    for (auto& c : cells) r->addChild(std::move(c));
    return r;
}

DisplayObjectPtr label(const char* style, std::string text) {
    auto l = LabelFactory::createLabel(style);
    l->setText(std::move(text));
    return l;
}

// State 1 is the second name, Bt_ShopBuy. The cell's inks ask for green and for almost no grey or
// blue, so a grey or blue state left visible fails.
DisplayObjectPtr shopButtons() {
    std::vector<std::shared_ptr<BtCommandBase>> states;
    for (const char* name : {"Bt_ShopLocked", "Bt_ShopBuy", "Bt_ShopEquiped", "Bt_ShopEquip"})
        states.push_back(std::make_shared<ButtonTexture>(nullptr, uiCom(name)));
    auto multi = std::make_shared<ButtonMultiState>(states);
    multi->setState(1);
    return multi;
}

// Height comes before width, in the order ProgressBar2Quad is given them. The fill should cover v
// / max of the box: the speed bar's 1.2 of 3.05 is 0.393, hence its limits of 0.37 to 0.41 for
// white and 0.59 to 0.63 for grey. The timer bar has a background alpha of 0, so only its fill is
// checked.
DisplayObjectPtr bar(double max, std::uint32_t back, double alpha, std::uint32_t fill, double h, double w,
                     double v) {
    auto b = std::make_shared<ProgressBar2Quad>(max, back, alpha, fill, h, w, 0);
    b->setValue(v);
    return b;
}

// A dark list card: the picture cell, then a title and a description.
DisplayObjectPtr card(const std::string& picture, const std::string& title, const std::string& text) {
    auto c = std::make_shared<display::Sprite>();
    // The first child lies at the back, so the black card goes in before the picture and the
    // texts. The rest is placed by hand inside its 460 × 122: texts start at 104, past the 88 wide
    // picture, and the buy button sits at (374, 66).
    c->addChild(std::make_shared<display::Quad>(460, 122, CssColor::Black));
    c->addChild(std::make_shared<ImageQuadCentered>(texture("CollectableBig", picture), 88, 122));
    auto t = label(LabelStyleType::UiPanel_ShopItem_Title, title);
    t->setPosition(104, 8);
    c->addChild(t);
    auto s = label(LabelStyleType::UiPanel_ShopItem_Span, text);
    s->setPosition(104, 50);
    c->addChild(s);
    auto buy = std::make_shared<ButtonTexture>(nullptr, uiCom("Bt_ShopBuy"));
    buy->setPosition(460 - 88 + 2, 122 - 56);
    c->addChild(buy);
    return c;
}

// Colours of the art (the atlases' palette) and of the theme.
constexpr std::uint32_t kRed = CssColor::Red, kGreen = CssColor::Green, kBlue = CssColor::Blue,
                        kGrey = CssColor::Gray, kDark = CssColor::Black, kWhite = CssColor::White,
                        kGold = 0xFFC933, kLagoon = 0x66C8C2;

// Builds a fresh set of controls on each call, since a display object has one parent and each
// column needs its own. Wrapping a control in cell() also enters it in col.drawn, which is what
// gets it checked.
std::vector<DisplayObjectPtr> rows(Column& col) {
    std::vector<DisplayObjectPtr> out;
    auto pressed = std::make_shared<ButtonTexture>(nullptr, uiCom("Bt_ShopEquip"));
    out.push_back(
        row({cell("ButtonTexture", std::make_shared<ButtonTexture>(nullptr, uiCom("Comp_Lu_ButtonBack")), col,
                  {{kRed, 0.3}, {kWhite, 0.05}}),
             cell("ButtonTextureTitle",
                  std::make_shared<ButtonTextureTitle>(nullptr, texture("UiHome", "Bt_Play"), "Play"), col,
                  {{kGreen, 0.15}, {kWhite, 0.03}}),
             cell("level button",
                  std::make_shared<ButtonTextureTitle>(nullptr, texture("UiHome", "Bt_SurvivalTwister"),
                                                       "Twister"),
                  col, {{kLagoon, 0.01}, {kWhite, 0.06}}),
             cell("ButtonIco",
                  std::make_shared<ButtonIco>(nullptr, uiCom("Ico_Retry"),
                                              uiCom("Comp_Lu_ButtonBackButtonCircle")),
                  col, {{kBlue, 0.3}, {kWhite, 0.05}}),
             // The white text takes its part of the blue.
             cell("ButtonQuadTxt", std::make_shared<ButtonQuadTxt>(nullptr, "Collectables", 50, 32, 0x0000FF),
                  col, {{0x0000FF, 0.6, 0.95}}),
             // Only the buy button of the four.
             cell("ButtonMultiState (buy)", shopButtons(), col,
                  {{kGreen, 0.3}, {kGrey, 0, 0.05}, {kBlue, 0, 0.05}}),
             cell("pressed", pressed, col, {{kBlue, 0.3}, {kWhite, 0.03}})}));
    // The switch is on only while this one control is built, so the box has to be decided at
    // construction. It is global: left on, it would also give the plain ImageQuadCentered of the
    // second column a box, and that cell allows no magenta at all.
    auto boxed = [] {
        GlobalConf::DEBUG_DISPLAY_IMAGE_QUADCENTERED = true;
        auto i = std::make_shared<ImageQuadCentered>(texture("CollectableBig", "CollectableShield"), 88, 122);
        GlobalConf::DEBUG_DISPLAY_IMAGE_QUADCENTERED = false;
        return i;
    };
    out.push_back(row(
        {cell("ImageQuadCentered",
              std::make_shared<ImageQuadCentered>(texture("CollectableBig", "CollectableFireGun"), 88, 122),
              col, {{0xFF00FF, 0, 0, 0.5}, {kWhite, 0.05}}),
         // The box shows only with the debug switch on: magenta at half over what lies below.
         cell("its box (debug)", boxed(), col, {{0xFF00FF, 0.3, 1, 0.5}}),
         cell("TextFieldExt error",
              std::make_shared<TextFieldExt>(260, 32, "Error your are not connected", "OpenSansBold", 15,
                                             0x333333, CssColor::Red, 0.5),
              col, {{kRed, 0.6, 1, 0.5}, {kDark, 0.03}}),
         cell("TextFieldExt loading",
              std::make_shared<TextFieldExt>(200, 32, "Loading ...", "OpenSansBold", 20, 0x333333,
                                             CssColor::White, 0.5),
              col, {{kWhite, 0.6, 1, 0.5}, {kDark, 0.03}})}));
    auto hearts = std::make_shared<ProgressBar2Ico>(uiCom("Ico_Heart_Small_Active"),
                                                    uiCom("Ico_Heart_Small_Inactive"), 150, 20, 6);
    hearts->setValue(4);
    // A bar's fill covers its value's share of the box, the background the rest.
    out.push_back(row({cell("volume 0.6", bar(1, CssColor::White, 1, CssColor::Red, 20, 190, 0.6), col,
                            {{kRed, 0.58, 0.62}, {kWhite, 0.38, 0.42}}),
                       cell("gift bar 1/2", bar(1, CssColor::Black, 1, CssColor::Red, 6, 86, 0.5), col,
                            {{kRed, 0.48, 0.52}, {kDark, 0.48, 0.52}}),
                       cell("speed bar", bar(3.05, CssColor::Gray, 1, CssColor::White, 12, 150, 1.2), col,
                            {{kWhite, 0.37, 0.41}, {kGrey, 0.59, 0.63}}),
                       cell("continue bar", bar(1, CssColor::White, 1, CssColor::Green, 8, 150, 0.7), col,
                            {{kGreen, 0.68, 0.72}, {kWhite, 0.28, 0.32}}),
                       cell("timer bar", bar(1, CssColor::White, 0, CssColor::Blue, 4, 60, 0.8), col,
                            {{kBlue, 0.78, 0.82}}),
                       cell("ProgressBar2Ico 4 of 6", hearts, col, {{kRed, 0.1}, {kGrey, 0.05}})}));
    // The labels are white: they show on the panel's column only.
    out.push_back(
        row({cell("UiCom_CoinValue", label(LabelStyleType::UiCom_CoinValue, "1500"), col, {{kWhite, 0.08}}),
             cell("UiPanel_Item_Title", label(LabelStyleType::UiPanel_ShopItem_Title, "Machine Gun"), col,
                  {{kWhite, 0.08}}),
             cell("UiPanel_Item_Span",
                  label(LabelStyleType::UiPanel_ShopItem_Span,
                        "Fires at the missiles ahead of the plane for a while."),
                  col, {{kWhite, 0.03}}),
             cell("UiCom_InGame_Counter", label(LabelStyleType::UiCom_InGame_Counter, "1234"), col,
                  {{kWhite, 0.03}})}));
    // Over white, expectDrawn passes over a white ink, so in the home column the gold of
    // UcTpirseBig is what is left to check in this row. The panel column checks the rest.
    out.push_back(
        row({cell("UiCom_LongButton_Title", label(LabelStyleType::UiCom_LongButton_Title, "unk"), col,
                  {{kWhite, 0.02}}),
             cell("UiCom_LongButton_SubTitle", label(LabelStyleType::UiCom_LongButton_SubTitle, "unk"), col,
                  {{kWhite, 0.02}}),
             cell("UiPanel_ButtonLong_Span", label(LabelStyleType::UiPanel_ButtonLong_Span, "unk"), col,
                  {{kWhite, 0.02}}),
             cell("UcTpirseBig",
                  std::make_shared<UcTpirseBig>(uitest::atlas("UiCom"), col.profile, [] { return 2750; }),
                  col, {{kGold, 0.05}, {kWhite, 0.05}}),
             cell("UcTitleView", std::make_shared<UcTitleView>("Select your Level :", uitest::atlas("UiCom")),
                  col, {{kWhite, 0.05}})}));
    auto panel = std::make_shared<PanelBase>();
    auto tabs = std::make_shared<ui::TabBar>(
        330, 48, std::vector{uiCom("Ico_Plane"), uiCom("Ico_Attack"), uiCom("Ico_Deffense")},
        ui::SkinColors{CssColor::Gray, CssColor::Gray, CssColor::Red});
    auto shopIcon = std::make_shared<ImageQuadCentered>(uiCom("Ico_Shop"), 56, 56);
    tabs->setPosition(56, 8);
    panel->header->addChild(shopIcon);
    panel->header->addChild(tabs);
    auto list = std::make_shared<ui::ScrollContainer>(526, 394);
    list->setLayout([] {
        auto l = std::make_shared<ui::VerticalLayout>();
        l->gap = 8;
        l->padding.top = 8;
        l->horizontalAlign = ui::HorizontalAlign::Center;
        return l;
    }());
    list->addItem(card("CollectableFireGun", "Machine Gun", "Fires at the missiles ahead of the plane."));
    list->addItem(card("CollectableSlowMo", "Slow Motion", "Everything but you slows down."));
    list->addItem(card("CollectableShield", "Shield", "Takes one hit for you."));
    list->addItem(card("CollectableGarage", "Garage", "A new plane in mid-air."));
    // The cards take 8 + 4 × 122 + 3 × 8 = 520 in a view of 394, so 40 lies within the 126 that
    // can be scrolled. The first card is then cut at the top, and the fourth, which starts at 398,
    // shows 36 of its height. This comes after the cards are added, as an empty list has nothing
    // to scroll.
    list->setVerticalScrollPosition(40);
    panel->body->addChild(list);
    auto stats = std::make_shared<ui::TabBar>(330, 48,
                                              std::vector{uiCom("Ico_Global"), uiCom("Ico_FulmixMode"),
                                                          uiCom("Ico_TwisterMode"), uiCom("Ico_SpaceMode")},
                                              ui::SkinColors{CssColor::Gray, CssColor::Gray, CssColor::Red});
    // Each tab takes a quarter of the bar, so 0.25 red and 0.75 grey are the most its cell allows;
    // the lower limits leave room for the icons drawn over the tabs.
    stats->setSelectedIndex(2);
    // No index is set here, yet the cell asks for at least 0.6 red, so a bar has to start with its
    // first tab selected.
    auto friends =
        std::make_shared<ui::TabBar>(110, 48, std::vector{uiCom("Ico_Friends")},
                                     ui::SkinColors{CssColor::Gray, CssColor::Gray, CssColor::Red});
    // The two ends of 40 keep their size, so at 220 wide the middle slice of 16 stretches to 140.
    auto ribbon = std::make_shared<ui::ThreeSliceImage>(uiCom("Gift_Ribbon"), 40, 16);
    ribbon->setWidth(220);
    auto grid = std::make_shared<ui::TiledImage>(uiCom("Ico_Heart_Small_Inactive"), 100, 40);
    auto input = std::make_shared<ui::TextInput>(300, 48);
    input->setMaxChars(20);
    input->setText("VOLANTRIX2016");
    auto kit = group<ui::VerticalLayout>(16);
    // One tab of four is red, the others grey, their icons over them.
    kit->addChild(cell("TabBar of 4, third selected", stats, col, {{kRed, 0.15, 0.25}, {kGrey, 0.45, 0.75}}));
    kit->addChild(cell("TabBar of 1", friends, col, {{kRed, 0.6}, {kGrey, 0, 0.05}}));
    kit->addChild(cell("ThreeSliceImage Gift_Ribbon 40/16/40, 220 wide", ribbon, col, {{kRed, 0.3}}));
    kit->addChild(cell("TiledImage", grid, col, {{kGrey, 0.2}}));
    kit->addChild(cell("TextInput, code style", input, col, {{kDark, 0.03}}));
    // The dark header and cards over the translucent white body.
    out.push_back(row({cell("PanelBase + tab bar of 3 + ScrollContainer (scrolled 40)", panel, col,
                            {{kDark, 0.45}, {kRed, 0.01}, {kGreen, 0.01}, {kWhite, 0.03, 1, 0.6}}),
                       kit}));
    col.toPress.push_back(pressed.get());
    return out;
}

// One column: the rows over a background of the column's size.
std::shared_ptr<display::Sprite> column(std::uint32_t background, double alpha, Column& col) {
    auto content = group<ui::VerticalLayout>(20);
    // The cast is right only while group() above is given VerticalLayout; a static cast would not
    // notice another layout class.
    std::static_pointer_cast<ui::VerticalLayout>(content->layout())->padding = ui::Padding::all(16);
    for (auto& r : rows(col)) content->addChild(r);
    auto c = std::make_shared<display::Sprite>();
    // The size is read after the rows are in, with the padding of 16 on each side. The quad is
    // added before the content so that it lies under it, and alpha is set on the quad alone, so
    // the controls are not faded with it.
    auto back = std::make_shared<display::Quad>(content->width(), content->height(), background);
    back->setAlpha(alpha);
    c->addChild(back);
    c->addChild(content);
    return c;
}

// The share of the box's pixels near each ink, against what the ink asks. An ink that looks like the
// column's background cannot be told from it and is passed over.
void expectDrawn(SDL_Surface* sheet, const Drawn& d) {
    SCOPED_TRACE(d.name);
    // Bounds are read now and not when the cell was made, because the layouts and panel->setX have
    // moved the control since.
    display::Rectangle box = d.control->getBounds(nullptr);
    // ASSERT leaves only this helper, so a control without a size fails while the others are still
    // checked. It also keeps the division by area below from meeting a zero.
    ASSERT_GT(box.width * box.height, 0);
    // Grown outwards to whole pixels so that the area matches the pixels counted: 10.4 to 20.2
    // becomes 10 to 21, which is 11 pixels.
    box = {std::floor(box.x), std::floor(box.y), std::ceil(box.right()) - std::floor(box.x),
           std::ceil(box.bottom()) - std::floor(box.y)};
    const double area = box.width * box.height;
    for (const Ink& ink : d.inks) {
        const std::uint32_t seen = blend(ink.rgb, ink.alpha, d.background);
        if (uitest::near(seen, d.background)) continue;
        const double share = uitest::countNear(sheet, box, seen) / area;
        EXPECT_GE(share, ink.least) << std::hex << ink.rgb;
        EXPECT_LE(share, ink.most) << std::hex << ink.rgb;
    }
}
}  // namespace

TEST(ContactSheet, EveryControlAndLabelStyleOnTheHomeScreenAndOnAPanel) {
    test::Harness harness(1920, 1080, 800, 450);  // the panel frame reaches the game's height
    uitest::registerFonts();
    // The inputs are built inside column(), so the style must be set before those calls. It is
    // shared by later inputs too, and is therefore cleared once both columns exist.
    ui::TextInput::defaultStyle() = {"OpenSansRegular", 30, 0x333333, "next", "contact"};
    runtime::EventDispatcher profile;
    std::vector<display::DisplayObject*> toPress;
    std::vector<Drawn> drawn;
    Column onHome{"home", 0xFFFFFF, 0x333333, profile, toPress, drawn};
    // The background has to match the colour and alpha passed to column() below, laid over the
    // white stage. Otherwise expectDrawn would look for the translucent inks in the wrong shade.
    Column onPanel{"panel", blend(0x333333, 0.6, 0xFFFFFF), 0xFFFFFF, profile, toPress, drawn};
    auto home = column(0xFFFFFF, 1, onHome);
    auto panel = column(0x333333, 0.6, onPanel);
    ui::TextInput::defaultStyle() = {};
    panel->setX(home->width());
    const double w = home->width() + panel->width(), h = std::max(home->height(), panel->height());
    display::Stage sheet(w, h, 0xFFFFFF);
    sheet.addChild(home);
    sheet.addChild(panel);
    // Held down by a real touch, so the sheet shows the press feedback.
    int finger = 0;
    // Runs after both columns are on the stage, since the touch points come from the buttons'
    // final places. Each button gets its own finger id, and no touch is ended, so the buttons are
    // still shrunk when the sheet is rendered and when their widths are measured at the end.
    for (auto* button : toPress) {
        const display::Rectangle b = button->getBounds(nullptr);
        sheet.touchBegan(++finger, b.x + b.width / 2, b.y + b.height / 2);
    }
    auto px = uitest::render(sheet, static_cast<int>(w), static_cast<int>(h), 0xFFFFFF);
    ASSERT_TRUE(px);
    const std::filesystem::path out = std::filesystem::path(VX_CONTACT_DIR) / "UiControls.png";
    std::filesystem::create_directories(out.parent_path());
    // Saved before the colour checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(display::savePng(px.get(), out));
    std::printf("contact sheet: %s\n", out.c_str());
    for (const Drawn& d : drawn) expectDrawn(px.get(), d);
    // A pressed button shrinks by a tenth about its centre.
    for (auto* button : toPress) EXPECT_NEAR(button->getBounds(nullptr).width, 0.9 * 84, 0.01);
}
