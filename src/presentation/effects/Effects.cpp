/*
 * Drives short-lived looks on sprites through their materials, and puts up effects taken from a
 * pool. A hit flash and a strike warning share the sprite's one material, so each drops the
 * sprite's running timers before starting its own. Every pooled effect comes through TakeEffect,
 * which tries the pool before creating the prefab. Its way back is a timer, started by the
 * effect's component or, for ShowEffect, by the call itself.
 */
#include "presentation/effects/Effects.h"

#include "content/ResDef.h"
#include "content/ResourcesManager.h"
#include "presentation/effects/PooledEffects.h"
#include "presentation/objects/BattleObjPool.h"

namespace lodestep {

namespace {

constexpr float kFlashSeconds = 0.1f;
constexpr float kMonsterFlashSeconds = 0.2f;
constexpr float kFlashTick = 0.01f;
constexpr float kWarningSeconds = 0.26f;
constexpr float kWarningLineWidth = 0.4f;
constexpr Color kTipColor = Color::FromBytes(255, 225, 78);

// False, and nothing changes, when the material cannot be loaded.
bool GiveMaterial(SpriteRenderer& sprite, std::string_view name) {
    const MaterialPtr material = ResourcesManager::Instance().LoadMaterial(name);
    if (material) {
        sprite.SetMaterial(material);
    }
    return material != nullptr;
}

// False, and nothing changes, when the outline material cannot be loaded.
bool Outline(SpriteRenderer& sprite, const Color& color, float width, bool isShown) {
    if (!GiveMaterial(sprite, "SpriteOutLine")) {
        return false;
    }
    // The properties below are those of the outline material, so it has to be on the sprite by
    // now. Hiding the outline only switches it off; the material stays.
    Material& material = sprite.GetMaterial();
    material.SetColor("_EdgeColor", color);
    material.SetFloat("_LineWidth", width);
    material.SetFloat("_ShowOutline", isShown ? 1 : 0);
    return true;
}

// Sets both kinds of flash, so that a new one ends whatever the last one left.
void SetFlash(SpriteRenderer& sprite, const Color& color, float strength) {
    // An opaque colour tints the sprite, and anything else whitens it. At strength 0.5, opaque red
    // gives a tint of (1, 0.5, 0.5) and no inner power, while a clear colour gives a white tint
    // and an inner power of 0.5.
    const bool bIsColor = color.a >= 1;
    sprite.GetMaterial().SetColor(
        "_Color", bIsColor ? Lerp(colors::kWhite, color, strength) : colors::kWhite);
    sprite.GetMaterial().SetFloat("_InnerColorPower", bIsColor ? 0 : strength);
}

Handle<Node> TakeEffect(int id, std::string_view name, Vector2 position) {
    Handle<Node> effect = BattleObjPool::GetBattleObjById(eBattleObjType::EFFECT, id);
    if (!effect) {
        effect = ResourcesManager::Instance().CreatePrefab(name, RES_DEF::RESPATH_EFFECT);
    }
    if (effect) {
        effect->SetPosition({position, 0});
        // An effect from the pool already has its component, so activating it starts the timer for
        // its return through OnEnable.
        effect->SetActive(true);
    }
    return effect;
}

}  // namespace

// The timers here belong to the sprite, so they run to their end even if the view dies first.
void CommonHelper::BeHitEffect(BattleObj& obj, Handle<SpriteRenderer> sprite, const Color& color) {
    SpriteRenderer* render = (sprite ? sprite : obj.m_spRenderer).Get();
    // The material is swapped only if another one is on, such as the outline of a warning. If
    // Flash cannot be loaded, the sprite and its timers stay untouched.
    if (!render ||
        (render->GetMaterial().ShaderName() != "Custom/Flash" && !GiveMaterial(*render, "Flash"))) {
        return;
    }
    const float time =
        obj.m_eType == eBattleObjType::MONSTER ? kMonsterFlashSeconds : kFlashSeconds;
    render->GetMaterial().SetFloat("_ShowTime", time);
    SetFlash(*render, color, 1);

    TimerManager& timers = TimerManager::Instance();
    // Two timers would fight over one material. Dropping a warning's timer loses nothing, as all
    // it had left to do was put on the Flash material, which is already there.
    timers.DestroyByTarget(render);
    const std::string name = timers.UniqueName("hitEffect");
    // The strength falls evenly: a monster's flash of 0.2 s is at one half after 0.1 s. The timer
    // ends only once `time` has passed, when the strength is clamped to 0, so the last write
    // leaves no trace of the flash.
    timers.AddTimerRepeat(name, kFlashTick, render, [=](float elapsed, const Args&) {
        SetFlash(*render, color, Clamp01(1 - elapsed / time));
        if (elapsed > time) {
            TimerManager::Instance().Destroy(name);
        }
    });
}

void CommonHelper::WarningAttack(BattleObj& obj, Handle<SpriteRenderer> sprite) {
    SpriteRenderer* render = (sprite ? sprite : obj.m_spRenderer).Get();
    // Without an outline the warning leaves the sprite alone, and a flash running on it goes on.
    if (!render || !Outline(*render, colors::kRed, kWarningLineWidth, true)) {
        return;
    }
    TimerManager& timers = TimerManager::Instance();
    timers.DestroyByTarget(render);
    // The warning ends on the Flash material whatever the sprite wore before, so a hit that
    // follows needs no swap.
    timers.AddTimer(timers.UniqueName("WarningAttack_"), kWarningSeconds, render,
                    [render] { GiveMaterial(*render, "Flash"); });
}

void CommonHelper::TipOutLine(Handle<SpriteRenderer> sprite, bool bIsShow) {
    if (sprite) {
        // No timer is involved: the outline stays until it is switched off here or another
        // material replaces it.
        Outline(*sprite, kTipColor, 1, bIsShow);
    }
}

void CommonHelper::ShowJumpEffect(bool bUp, Vector2 vecPos, float sScale) {
    const Handle<Node> dust =
        bUp ? TakeEffect(eEffectID::JUMPUPEFFECTID, "JumpUpEffect", vecPos)
            : TakeEffect(eEffectID::JUMPDOWNEFFECTID, "JumpDownEffect", vecPos);
    if (!dust) {
        return;
    }
    // Set on every use, because dust from the pool still has the scale of its last jump.
    dust->SetLocalScale({sScale, sScale, 1});
    if (!dust->GetComponent<JumpEffect>()) {
        // The direction is fixed when the component is added. Take-off and landing are pooled
        // under separate ids, so reused dust always has the right one.
        dust->AddComponent<JumpEffect>(bUp);
    }
}

void CommonHelper::ShowMarkEffect(Vector2 vec) {
    if (const Handle<Node> mark = TakeEffect(eEffectID::MARKID, "Mark", vec)) {
        mark->GetOrAddComponent<MarkEffect>();
    }
}

Handle<Node> CommonHelper::ShowEffect(int id, Vector2 vec, std::string_view name, float time) {
    const Handle<Node> effect = TakeEffect(id, name, vec);
    if (effect) {
        RecoverEffectAfter(*effect, id, time);
    }
    return effect;
}

void CommonHelper::ShowLightningEffect(BattleObj& source, BattleObj& target) {
    source.AddEffect(eEffectID::ELECTRIFICEFFECT);
    target.AddEffect(eEffectID::ELECTRIFICEFFECT);
    if (const Handle<Node> node =
            TakeEffect(eEffectID::LIGHTNINGEFFECTID, "LightningEffect", source.ScreenPosition())) {
        LightningEffect& bolt = node->GetOrAddComponent<LightningEffect>();
        bolt.Bind();
        bolt.m_objSrc = source;
        bolt.m_objDst = target;
        // Stretches the bolt at once instead of showing it in its old shape until its next update.
        // Both ends must be set first, or Update returns without doing anything.
        bolt.Update();
    }
}

}  // namespace lodestep
