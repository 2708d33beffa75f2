// A part of a view with logic of its own: a panel, a tab's page, a cell of a list.
#pragma once

#include "ui/IControlContiner.h"

namespace lodestep {

// Enabled() is false until the first Show, whether or not the group's node is active.
class IGroup : public IControlContiner {
public:
    void InitContainer(Node& root) final {
        m_UIGameObj = root;
        Init();
    }
    void InitGroup(IControlContiner& ownerContainer, Node& root) {
        m_ownerContainer = ownerContainer;
        InitContainer(root);
    }

    void Show() final { Activate(); }
    void Hide() final { Deactivate(); }

protected:
    // The container that created the group, which is a T; available from Init on.
    template <class T>
    T& Owner() const {
        return dynamic_cast<T&>(*m_ownerContainer);
    }

private:
    Handle<IControlContiner> m_ownerContainer;
};

}  // namespace lodestep
