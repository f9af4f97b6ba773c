/*
 * Turns a skeleton XML tree into SkeletonData and checks it on the way, so a caller gets a
 * complete result or a SkeletonError. Control descends from parseSkeleton through parseArmature to
 * bones, slots and animations, and each step is given what the armature already holds, to resolve
 * names and detect duplicates. Names become indices here, which is why bones are read before slots
 * and slots before animations. The `where` string grows on the way down and stands in front of the
 * messages that fail() throws.
 */
#include "platform/skeleton/SkeletonParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/display/Geometry.h"

namespace skeleton {
namespace {

// Being noreturn, it lets the code after a check rely on the checked condition, such as an index
// that is not -1.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw SkeletonError(where + ": " + what);
}

std::string describe(const pugi::xml_node& node) {
    std::string text = std::string("<") + node.name();
    if (const auto name = node.attribute("name")) text += std::string(" name=\"") + name.value() + "\"";
    return text + ">";
}

// Lengthens the path by one element, so a bad image is reported with its armature, its slot and
// itself, in that order. An empty path gives the element alone, without a leading space.
std::string inside(const std::string& where, const pugi::xml_node& node) {
    return where.empty() ? describe(node) : where + " " + describe(node);
}

using Names = std::initializer_list<std::string_view>;

bool among(Names names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Every attribute of the node must be one of `attributes`, every child element one of `children`.
void checkShape(const pugi::xml_node& node, Names attributes, Names children, const std::string& where) {
    for (const auto& a : node.attributes())
        if (!among(attributes, a.name())) fail(where, std::string("unknown attribute '") + a.name() + "'");
    for (const auto& c : node.children()) {
        // With its default options pugixml drops comments and whitespace-only text while parsing,
        // so this matters for a tree whose caller kept the comments. A tree that kept whitespace
        // text would fail at the next check on its indentation.
        if (c.type() == pugi::node_comment) continue;
        if (c.type() != pugi::node_element) fail(where, "unexpected text");
        if (!among(children, c.name())) fail(where, std::string("unexpected element <") + c.name() + ">");
    }
}

// A missing attribute gives the fallback; one that is present must be a number from its first
// character to its last, so an empty value, " 1" and "1.5px" all fail. from_chars ignores the
// locale, so the decimal sign is a point everywhere.
double number(const pugi::xml_node& node, const char* attribute, double fallback, const std::string& where) {
    const auto a = node.attribute(attribute);
    if (!a) return fallback;
    const std::string_view text = a.value();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", hence the finite check; later comparisons such as
    // those of alpha and key times rely on it.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        fail(where, std::string(attribute) + " is not a number: '" + a.value() + "'");
    return value;
}

// `low` and `high` are both allowed values. The fallback is returned without the range check, so
// the caller must pick one that fits.
int integer(const pugi::xml_node& node, const char* attribute, int fallback, int low, int high,
            const std::string& where) {
    const auto a = node.attribute(attribute);
    if (!a) return fallback;
    const std::string_view text = a.value();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.0" fails because reading stops at the point, and a number too large for an int fails here
    // too, before the range check.
    if (error != std::errc() || end != text.data() + text.size())
        fail(where, std::string(attribute) + " is not a whole number: '" + a.value() + "'");
    if (value < low || value > high)
        fail(where, std::string(attribute) + " " + a.value() + " is out of range " + std::to_string(low) +
                        ".." + std::to_string(high));
    return value;
}

// pugixml gives an empty string for an attribute that is not there, so a missing and an empty name
// fail alike. Lookups elsewhere rely on no stored name being empty.
std::string requiredName(const pugi::xml_node& node, const std::string& where) {
    std::string name = node.attribute("name").value();
    if (name.empty()) fail(where, "needs a name");
    return name;
}

// Serves both ways: a result of 0 or more means a duplicate when a new name is checked, and -1
// means a dangling name when a reference is resolved.
template <class T>
int indexOf(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

// The XML gives angles in degrees, the data holds radians: 90 becomes about 1.571. The signature
// fits the `convert` parameter of addKey.
double degrees(double value) {
    return value * display::kPi / 180;
}

// `earlier` holds just the bones before this one, so a parent's index is smaller than its child's.
// That rules out cycles and a bone that is its own parent.
BoneData parseBone(const pugi::xml_node& node, const std::vector<BoneData>& earlier,
                   const std::string& where) {
    checkShape(node, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}, {}, where);
    BoneData bone;
    bone.name = requiredName(node, where);
    if (indexOf(earlier, bone.name) >= 0) fail(where, "a second bone of that name");
    // A root is a bone without the attribute. An empty parent="" matches no bone and fails.
    if (const auto parent = node.attribute("parent")) {
        bone.parent = indexOf(earlier, parent.value());
        if (bone.parent < 0)
            fail(where, std::string("parent '") + parent.value() + "' is not a bone listed before it");
    }
    // The values are positional and must follow the order of Transform's fields. Scales default to
    // 1, the rest to 0.
    bone.setup = {number(node, "x", 0, where), number(node, "y", 0, where),
                  degrees(number(node, "rotation", 0, where)), number(node, "scaleX", 1, where),
                  number(node, "scaleY", 1, where)};
    return bone;
}

double alphaOf(const pugi::xml_node& node, double fallback, const std::string& where) {
    const double alpha = number(node, "alpha", fallback, where);
    if (alpha < 0 || alpha > 1) fail(where, "alpha must lie in 0..1");
    return alpha;
}

SlotData parseSlot(const pugi::xml_node& node, const ArmatureData& armature, const std::string& where) {
    checkShape(node, {"name", "bone", "displayIndex", "alpha"}, {"image"}, where);
    SlotData slot;
    slot.name = requiredName(node, where);
    if (indexOf(armature.slots, slot.name) >= 0) fail(where, "a second slot of that name");
    // A slot without a bone attribute looks up the empty name, which no bone has, so the attribute
    // is in effect required.
    slot.bone = indexOf(armature.bones, node.attribute("bone").value());
    if (slot.bone < 0)
        fail(where, std::string("bone '") + node.attribute("bone").value() + "' does not exist");
    // The images keep their document order, since a display index is a position in this list.
    for (const auto& child : node.children("image")) {
        const std::string at = inside(where, child);
        checkShape(child, {"name", "x", "y", "pivotX", "pivotY"}, {}, at);
        slot.images.push_back({requiredName(child, at), number(child, "x", 0, at), number(child, "y", 0, at),
                               number(child, "pivotX", 0, at), number(child, "pivotY", 0, at)});
    }
    // With three images `last` is 2, the allowed indices are -1..2 and the default is 0. Without
    // images `last` is -1, which leaves -1 as both the default and the only index allowed.
    const int last = static_cast<int>(slot.images.size()) - 1;
    slot.displayIndex = integer(node, "displayIndex", last >= 0 ? 0 : -1, -1, last, where);
    slot.alpha = alphaOf(node, 1, where);
    return slot;
}

// Appends the key's value of `attribute` to `curve` when the key gives one.
void addKey(Curve& curve, const pugi::xml_node& key, const char* attribute, double time,
            display::TransitionFn ease, double (*convert)(double), const std::string& where) {
    // A key without the attribute leaves no entry, so this curve runs on between the neighbouring
    // keys that do have one. The fallback of 0 below is therefore never used.
    if (!key.attribute(attribute)) return;
    curve.push_back({time, convert(number(key, attribute, 0, where)), ease});
}

// The `convert` of properties that are stored as written.
double same(double v) {
    return v;
}

// The keys of one track: their times (checked in order) and eases, handed to `read` one by one.
template <class Read>
double readKeys(const pugi::xml_node& track, std::initializer_list<std::string_view> attributes,
                const std::string& where, Read read) {
    // Also the result for a track without keys, which then does not lengthen the animation.
    double previous = 0;
    int count = 0;
    for (const auto& key : track.children("key")) {
        // Keys have no name, so messages count them from 1.
        const std::string at = where + " key " + std::to_string(++count);
        checkShape(key, attributes, {}, at);
        if (!key.attribute("t")) fail(at, "needs its time t");
        const double time = number(key, "t", 0, at);
        if (time < 0) fail(at, "a time cannot be negative");
        // Equal times pass and keep their document order.
        if (time < previous) fail(at, "keys must be in time order");
        previous = time;
        // A missing ease means linear. An unknown one must fail here: a null ease stored in a key
        // would silently mean "hold the value".
        display::TransitionFn ease = display::Transitions::find(key.attribute("ease").as_string("linear"));
        if (!ease) fail(at, std::string("unknown ease '") + key.attribute("ease").value() + "'");
        read(key, time, ease, at);
    }
    return previous;
}

// A new track of `animation` for the item of `items` that the track element names.
template <class Item, class Track>
Track& newTrack(const pugi::xml_node& node, const std::vector<Item>& items, std::vector<int>& trackOf,
                std::vector<Track>& tracks, int& item, const char* kind, const std::string& where) {
    checkShape(node, {"name"}, {"key"}, where);
    item = indexOf(items, node.attribute("name").value());
    if (item < 0) fail(where, std::string("no such ") + kind);
    // `trackOf` must already have one entry per item, -1 where there is no track yet;
    // parseAnimation fills it before it reads any track.
    int& index = trackOf[static_cast<std::size_t>(item)];
    if (index >= 0) fail(where, std::string("a second track for that ") + kind);
    // Taken before the append, so the old size is the new track's position. The reference returned
    // below is valid until the next track is appended; callers fill one track before they ask for
    // another.
    index = static_cast<int>(tracks.size());
    return tracks.emplace_back();
}

// Returns the time of the last key, even if that key sets no property. One key can feed up to five
// curves, each receiving the same time and ease.
double parseBoneTrack(const pugi::xml_node& node, const ArmatureData& armature, AnimationData& animation,
                      const std::string& where) {
    int bone = 0;
    BoneTrack& track =
        newTrack(node, armature.bones, animation.boneTrackOf, animation.bones, bone, "bone", where);
    track.bone = bone;
    return readKeys(
        node, {"t", "x", "y", "rotation", "scaleX", "scaleY", "ease"}, where,
        [&](const pugi::xml_node& key, double time, display::TransitionFn ease, const std::string& at) {
            addKey(track.channels[ChannelX], key, "x", time, ease, same, at);
            addKey(track.channels[ChannelY], key, "y", time, ease, same, at);
            addKey(track.channels[ChannelRotation], key, "rotation", time, ease, degrees, at);
            addKey(track.channels[ChannelScaleX], key, "scaleX", time, ease, same, at);
            addKey(track.channels[ChannelScaleY], key, "scaleY", time, ease, same, at);
        });
}

double parseSlotTrack(const pugi::xml_node& node, const ArmatureData& armature, AnimationData& animation,
                      const std::string& where) {
    int slot = 0;
    SlotTrack& track =
        newTrack(node, armature.slots, animation.slotTrackOf, animation.slots, slot, "slot", where);
    track.slot = slot;
    // The keys may name just the images of this slot, or -1 for none, as in parseSlot.
    const int last = static_cast<int>(armature.slots[static_cast<std::size_t>(slot)].images.size()) - 1;
    return readKeys(
        node, {"t", "alpha", "displayIndex", "ease"}, where,
        [&](const pugi::xml_node& key, double time, display::TransitionFn ease, const std::string& at) {
            if (key.attribute("alpha")) track.alpha.push_back({time, alphaOf(key, 1, at), ease});
            // Stored with a null ease so that the index jumps from key to key. The key's own ease
            // has still been checked by readKeys, but it shapes alpha alone.
            if (key.attribute("displayIndex"))
                track.displayIndex.push_back(
                    {time, double(integer(key, "displayIndex", 0, -1, last, at)), nullptr});
        });
}

AnimationData parseAnimation(const pugi::xml_node& node, const ArmatureData& armature,
                             const std::string& where) {
    checkShape(node, {"name", "duration", "playCount"}, {"bone", "slot"}, where);
    AnimationData animation;
    animation.name = requiredName(node, where);
    if (indexOf(armature.animations, animation.name) >= 0) fail(where, "a second animation of that name");
    animation.playCount = integer(node, "playCount", 1, 0, 1 << 20, where);
    // Must come before the tracks are read: newTrack indexes these lists and takes -1 as "no track
    // yet".
    animation.boneTrackOf.assign(armature.bones.size(), -1);
    animation.slotTrackOf.assign(armature.slots.size(), -1);
    double lastKey = 0;
    for (const auto& track : node.children("bone"))
        lastKey = std::max(lastKey, parseBoneTrack(track, armature, animation, inside(where, track)));
    for (const auto& track : node.children("slot"))
        lastKey = std::max(lastKey, parseSlotTrack(track, armature, animation, inside(where, track)));
    // The default is the latest key of all tracks. With that key at 1.2, no duration gives 1.2, a
    // duration of 2 leaves 0.8 seconds after the last key, and a duration of 1 fails.
    animation.duration = number(node, "duration", lastKey, where);
    if (animation.duration < lastKey) fail(where, "duration is shorter than its last key");
    return animation;
}

ArmatureData parseArmature(const pugi::xml_node& node, const std::string& where) {
    ArmatureData armature;
    armature.name = requiredName(node, where);
    checkShape(node, {"name"}, {"bone", "slot", "animation"}, where);
    // Bones first, so that slots and tracks may name any bone; then slots, then animations.
    for (const auto& child : node.children("bone"))
        armature.bones.push_back(parseBone(child, armature.bones, inside(where, child)));
    // Each slot is appended after it has been parsed, so parseSlot sees all the bones but just the
    // earlier slots, and its duplicate check cannot meet the slot itself. Animations work the same
    // way.
    for (const auto& child : node.children("slot"))
        armature.slots.push_back(parseSlot(child, armature, inside(where, child)));
    for (const auto& child : node.children("animation"))
        armature.animations.push_back(parseAnimation(child, armature, inside(where, child)));
    return armature;
}

}  // namespace

SkeletonData parseSkeleton(const pugi::xml_node& document) {
    pugi::xml_node root = document;
    // A document node can hold a declaration or comments before its root, so the first child that
    // is an element is taken. If there is none, the null node has an empty name and fails the next
    // check.
    if (document.type() == pugi::node_document)
        root = document.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (std::string_view(root.name()) != "skeleton")
        throw SkeletonError("the root element must be <skeleton>");
    checkShape(root, {"version"}, {"armature"}, "<skeleton>");
    if (std::string_view(root.attribute("version").value()) != "1")
        throw SkeletonError("<skeleton>: version must be \"1\"");
    SkeletonData data;
    for (const auto& node : root.children("armature")) {
        const std::string where = describe(node);
        // Checked before the armature is parsed, so a duplicate is reported ahead of any mistake
        // inside it.
        if (data.findArmature(node.attribute("name").value())) fail(where, "a second armature of that name");
        data.armatures.push_back(parseArmature(node, where));
    }
    if (data.armatures.empty()) throw SkeletonError("<skeleton>: no armature");
    return data;
}

// The XML tree lives only for this call. The result can outlive it because names are copied into
// strings and the rest into numbers.
SkeletonData parseSkeletonText(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result)
        throw SkeletonError(std::string("not well-formed XML at byte ") + std::to_string(result.offset) +
                            ": " + result.description());
    return parseSkeleton(document);
}

}  // namespace skeleton
