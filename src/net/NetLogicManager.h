// Keeps one net logic of each type for the whole run, loaded or not.
#pragma once

#include "net/BaseNetLogic.h"

#include <memory>
#include <vector>

namespace lodestep {

class NetLogicManager {
public:
    static NetLogicManager& Instance();

    // The logic of exactly this type; null before its first use.
    template <class T>
    T* GetNetLogic() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    template <class T>
    T& Obtain() {
        if (!GetNetLogic<T>()) {
            m_NetLogicList.push_back(std::make_unique<T>());
        }
        return *GetNetLogic<T>();
    }

    template <class T>
    void LoadNetLogic() {
        Obtain<T>().Load();
    }

    template <class T>
    void UnloadNetLogic() {
        if (T* logic = GetNetLogic<T>()) {
            logic->Unload();
        }
    }

    void Update();
    // Forgets every logic and its handlers, for tests.
    void Reset();

private:
    BaseNetLogic* Find(const std::type_info& type) const;

    std::vector<std::unique_ptr<BaseNetLogic>> m_NetLogicList;
};

// The logic to send a request through: `NetLogic<PlayerNetLogic>().RequestLeaveTeam()`.
template <class T>
T& NetLogic() {
    return NetLogicManager::Instance().Obtain<T>();
}

}  // namespace lodestep
