#pragma once
// The short warning marker of an enemy about to come in: a picture at the screen edge that points
// at its target, shows at full size for 0.3 s of its clock, then shrinks and fades over 1 s and
// dies. Pooled, but not an entity: no body, and in the scene's managed list only while alive.
#include <memory>
#include <string>

#include "framework/Core/Asset/IPackAssets.h"
#include "framework/Core/ISceneManagable.h"
#include "framework/Core/LuScene.h"
#include "game/Gll/Interface/IFallower.h"
#include "game/Gll/Interface/IPlacable.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Tween.h"

namespace Vx {

class AlertEnnemy : public virtual IPlacable, public IFallower, public Ludora::ISceneManagable {
  public:
    // Pack, clock, layer and scene are not owned; the target is shared. `unusedScene` is not read.
    AlertEnnemy(Ludora::IPackAssets* assetPack, Ludora::LuScene* unusedScene,
                std::shared_ptr<display::Sprite> layer, std::string_view entityType,
                display::Juggler* juggler, std::shared_ptr<display::DisplayObject> target,
                Ludora::LuScene* scene);
    ~AlertEnnemy() override;

    // The picture named by the type in atlas "Ennemies", centred (the one image takes each new
    // picture); a type containing "BLACK" (in any case) sounds the alarm.
    void ConfigEntity(std::string_view entityType) override;
    const std::string& entityType() const override { return _entityType; }
    void PlaceOnGame(double x, double y, int state) override;
    double radiusPlacable() const override { return _radiusPlacable; }
    double x() const override { return _sprite->x(); }
    double y() const override { return _sprite->y(); }
    int state() const override { return _state; }

    bool isAlive() const override { return _isAlive; }
    void setIsAlive(bool alive) override { _isAlive = alive; }
    void SetBornProperties() override;
    void SetDieProperties() override;

    const std::shared_ptr<display::DisplayObject>& target() const override { return _target; }
    void setTarget(std::shared_ptr<display::DisplayObject> target) override { _target = std::move(target); }

    void Draw() override {}
    void Start() override {}
    // Points the alive sprite at the target.
    void Update() override;
    void AfterUpdate() override {}
    void Pause() override {}
    void Resume() override {}
    void End() override {}

    const std::shared_ptr<display::Sprite>& sprite() const { return _sprite; }
    const std::shared_ptr<display::Image>& image() const { return _image; }

  private:
    std::shared_ptr<display::Sprite> _sprite;
    std::shared_ptr<display::Image> _image;
    std::shared_ptr<display::Tween> _tween;
    display::Juggler* _juggler;
    Ludora::IPackAssets* _assetPack;
    std::shared_ptr<display::TextureAtlas> _atlas;  // "Ennemies", looked up once
    bool _isAlive = false;
    std::string _entityType;
    int _state = 0;
    double _radiusPlacable = 0;
    std::shared_ptr<display::DisplayObject> _target;
    Ludora::LuScene* _scene;
};

}  // namespace Vx
