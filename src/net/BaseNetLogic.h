// The owner of a group of messages: it offers their requests and handles their replies and pushes.
#pragma once

#include "engine/base/Handle.h"

namespace lodestep {

class BaseNetLogic : public Object {
public:
    // Registers the handlers, unless already loaded.
    void Load();
    // The handlers stay registered until the dispatcher is cleared.
    void Unload();
    bool IsInit() const { return m_IsInit; }

    virtual void Update() {}

protected:
    virtual void OnLoad() {}
    // For a logic that winds itself down; the framework unloads through Unload.
    virtual void OnUnload() { m_IsInit = false; }

private:
    bool m_IsInit = false;
};

}  // namespace lodestep
