#pragma once
// The root of the display tree: the logical game area, its background colour, the enter-frame
// broadcast and the touch processing.
#include <cstdint>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"
#include "platform/runtime/ReusedBatch.h"

namespace display {

class Stage : public DisplayObjectContainer {
public:
    Stage(double width, double height, std::uint32_t color = 0);
    ~Stage() override;

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void setStageSize(double w, double h);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

    // Raises enter-frame on every object of the tree that listens for it, in the tree's order as the
    // frame begins (parents before children, then siblings bottom to top, hidden ones too). One that
    // starts listening or joins the stage during the frame waits for the next; one that stops
    // listening or is disposed before its turn is skipped, one that leaves the stage still hears it.
    void advanceTime(double seconds);
    // How many objects on the stage listen for enter-frame.
    std::size_t frameListenerCount() const { return frameListeners_.size(); }
    double time() const { return time_; }

    // Pointer input in stage units. A touch's target is fixed when it begins.
    void touchBegan(int id, double x, double y);
    void touchMoved(int id, double x, double y);
    void touchEnded(int id, double x, double y);
    // Ends every touch (the application lost focus mid-gesture).
    void cancelTouches();
    const std::vector<Touch>& touches() const { return touches_; }

    // Anywhere inside the stage hits at least the stage itself.
    DisplayObject* hitTest(Point local) override;
    Rectangle getBounds(const DisplayObject* targetSpace) const override;

private:
  friend class DisplayObject;
  friend class DisplayObjectContainer;
  // The list of enter-frame listeners follows listeners and subtrees as they come and go, so a
  // frame costs what listens, not what exists; its order is restored only after a change.
  void startFrames(DisplayObject& o);
  void stopFrames(DisplayObject& o);
  void treeJoined(DisplayObject& top);
  void treeLeft(DisplayObject& top);
  void childrenReordered();

  Touch* findTouch(int id);
  void processTouches();

  double width_, height_;
  std::uint32_t color_;
  double time_ = 0;
  std::vector<Touch> touches_;
  std::vector<DisplayObject*> frameListeners_;
  bool frameOrderStale_ = false;
  runtime::ReusedBatch<std::shared_ptr<DisplayObject>> delivery_;
  struct LastTap {
      double x = -1e9, y = -1e9, time = -1e9;
      int count = 0;
    } lastTap_;
};

}  // namespace display
