// Something in a dungeon scene: its identity, place and facing, and the components it hosts.
#pragma once

#include "scene/behaviour/GameComponent.h"
#include "scene/entities/EntityDefine.h"

#include <memory>
#include <vector>

namespace lodestep {

class CSceneLogic;
class CSkillComponent;
class CStateMachine;
class SceneView;

class CGameXObject {
public:
    CGameXObject(const CGameXObject&) = delete;
    CGameXObject& operator=(const CGameXObject&) = delete;
    virtual ~CGameXObject();

    // The type test. Every entity class names its kind in `kKind`.
    template <class T>
    bool Is() const {
        return (static_cast<int>(m_eKind) & static_cast<int>(T::kKind)) != 0;
    }
    template <class T>
    T* As() {
        return Is<T>() ? static_cast<T*>(this) : nullptr;
    }
    template <class T>
    const T* As() const {
        return Is<T>() ? static_cast<const T*>(this) : nullptr;
    }

    virtual void OnEnterScene(CSceneLogic* stScene);
    virtual void OnLeaveScene();
    virtual void Update(float fDeltaTime);

    CSceneLogic* GetCurrentScene() const { return m_stScene; }
    // The scene's view, or one that shows nothing while the object is out of a scene.
    SceneView& View() const;

    int GetObjectID() const { return m_iID; }
    void SetObjectID(int id) { m_iID = id; }
    int GetTemplateID() const { return m_iTemplateID; }
    void SetTemplateID(int id) { m_iTemplateID = id; }
    const Vector3& GetPosition() const { return m_vPos; }
    void SetPosition(const Vector3& position) { m_vPos = position; }
    eFightGroup GetFightGroup() const { return m_eFightGroup; }
    void SetFightGroup(eFightGroup group) { m_eFightGroup = group; }

    // Turns to the nearest of the four faces; monsters have only left and right.
    virtual void SetFace(const Vector3& vFaceDirect);
    void SetFace(int iFaceIndex);
    const Vector3& GetFace() const { return m_vFacing; }
    int GetFaceIndex() const { return m_iFaceIndex; }

    // Adds a component in place of any other of its kind. Components are updated, and receive
    // actions, in the order they were attached.
    template <class T>
    T& AttachComponent() {
        return static_cast<T&>(AttachComponent(std::make_unique<T>()));
    }
    CGameComponent& AttachComponent(std::unique_ptr<CGameComponent> component);
    void DetachComponent(eComponentID id);
    CGameComponent* GetComponent(eComponentID id) const;
    CSkillComponent* GetSkillComponent() const { return m_stSkill; }
    CStateMachine* GetStateMachine() const { return m_stMachine; }

    void EnableComponent(eComponentID id) { SetComponentEnabled(id, true); }
    void DisableComponent(eComponentID id) { SetComponentEnabled(id, false); }
    void SetComponentEnabled(eComponentID id, bool enabled);
    void EnableMove() { EnableComponent(eComponentID::MOVE); }
    void DisableMove() { DisableComponent(eComponentID::MOVE); }
    void EnableGravity();
    void DisableGravity();

    // Handlers run before this returns, and may dispatch in turn.
    void DispatchAction(CComponentAction action);

protected:
    explicit CGameXObject(eEntityKind kind) : m_eKind(kind) {}

    int m_iID = 0;
    int m_iTemplateID = 0;
    Vector3 m_vPos{};
    Vector3 m_vFacing{};
    int m_iFaceIndex = 0;
    eFightGroup m_eFightGroup = eFightGroup::Neutral;
    CSkillComponent* m_stSkill = nullptr;
    CStateMachine* m_stMachine = nullptr;
    CSceneLogic* m_stScene = nullptr;

private:
    void IndexComponents();

    eEntityKind m_eKind;
    std::vector<std::unique_ptr<CGameComponent>> m_stComponentList;
    std::vector<CGameComponent*> m_updatedComponents;
};

}  // namespace lodestep
