/*
 * Ties component classes to the names that templates use for them, through ComponentRegistry. This
 * must run before a template naming one of them is read or a node holding one is copied, as both
 * depend on the entries made here.
 */
#include "engine/rendering/GraphicsComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/picking/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Fracture.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"

namespace lodestep {

void RegisterGraphicsComponents() {
    ComponentRegistry::Add<Animator>("Animator");
    ComponentRegistry::Add<BoxCollider>("BoxCollider");
    ComponentRegistry::Add<Camera>("Camera");
    ComponentRegistry::Add<ClipPlayer>("ClipPlayer");
    ComponentRegistry::Add<Fracture>("Fracture");
    ComponentRegistry::Add<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Add<SpriteRenderer>("SpriteRenderer");
}

}  // namespace lodestep
