#pragma once
// An entity that wraps around the screen edges.
namespace Vx {

class IMirrorable {
  public:
    virtual ~IMirrorable() = default;
    // The wrap margin, game units.
    virtual double radiusDoMirrorable() const = 0;
    // True from birth until the sprite has first been strictly inside the screen.
    virtual bool isFirstApparation() const = 0;
    // Whether the last wrap test moved the object.
    virtual bool isMirroredForThisFrame() const = 0;
    virtual void ExecuteMirrorBehavior() = 0;
};

}  // namespace Vx
