#pragma once
// The base of every entity of a game: its own sprite on top of a display layer, an optional physics
// body in the scene's collision space, a place in the scene's list of managed objects, pooling by
// birth and death, configuration by entity type and placement. Entities are made once with their
// scene's pools and reused; nothing is allocated by birth, death or placement.
#include <memory>
#include <string>

#include "framework/Core/ISceneManagable.h"
#include "framework/Core/LuScene.h"
#include "game/Gll/Interface/ICollidable.h"
#include "game/Gll/Interface/ILayout.h"
#include "game/Gll/Interface/IPlacable.h"

namespace Vx {

class VxEntityBase : public ILayout,
                     public Ludora::ISceneManagable,
                     public ICollidable,
                     public virtual IPlacable {
  public:
    // The scene, the space (may be null) and the layer are not owned; they outlive the entity.
    // Appends the entity to the scene's managed list (unless listed); it starts dead, state 0,
    // its sprite visible at (0, 0) until its first death.
    VxEntityBase(Ludora::LuScene* scene, physics::Space* physicSpace,
                 std::shared_ptr<display::Sprite> layoutPlacement, std::string entityType);
    ~VxEntityBase() override;
    VxEntityBase(const VxEntityBase&) = delete;
    VxEntityBase& operator=(const VxEntityBase&) = delete;

    // ISceneManagable: a (re)started scene begins with every entity dead.
    void Draw() override {}
    void Start() override;
    // Called every frame, dead or alive: subclasses test isAlive themselves.
    void Update() override {}
    void AfterUpdate() override {}
    void Pause() override {}
    void Resume() override {}
    void End() override {}

    // IPoolable
    bool isAlive() const override { return _isAlive; }
    void setIsAlive(bool alive) override { _isAlive = alive; }
    // Alive, visible, body into the space (when both exist).
    void SetBornProperties() override;
    // Not alive, hidden, body out of the space; everything else stays as it was.
    void SetDieProperties() override;

    // ILayout
    const std::shared_ptr<display::Sprite>& layoutPlacement() const override { return _layoutPlacement; }
    const std::shared_ptr<display::Sprite>& gpuSprite() const override { return _gpuSprite; }

    // ICollidable
    physics::Body* physicBody() const override { return _physicBody.get(); }
    physics::CallbackType cbType() const override { return _cbType; }
    physics::Space* physicSpace() const override { return _physicSpace; }
    // Neither checks for a body: only entities with one call them.
    void SetPhysicBodyPosWithDisplayObjectPos() override;
    void SetDisplayObjectPosWithPhysicBodyPos() override;

    // IConfigurableEntity: stores the type; subclasses load their rows, pictures and shapes.
    const std::string& entityType() const override { return _entityType; }
    void ConfigEntity(std::string_view entityType) override;

    // IPlacable: the sprite's position and the state; the body is not moved.
    int state() const override { return _state; }
    void PlaceOnGame(double x, double y, int state) override;
    double radiusPlacable() const override { return _radiusPlacable; }
    double x() const override;
    double y() const override;

  protected:
    double _radiusPlacable = 0;
    bool _isAlive = false;
    std::string _entityType;
    int _state = 0;
    physics::CallbackType _cbType;
    // Made by the subclass: kinematic, sensor shapes, user data = this entity.
    std::unique_ptr<physics::Body> _physicBody;
    physics::Space* _physicSpace;
    std::shared_ptr<display::Sprite> _gpuSprite;
    std::shared_ptr<display::Sprite> _layoutPlacement;
    Ludora::LuScene* _luScene;
};

}  // namespace Vx
