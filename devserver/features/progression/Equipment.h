// The five pieces of equipment: raising their levels, the gems in their two slots, and making a
// gem of the next level out of three.
#pragma once

#include "devserver/realm/Realm.h"
#include "protocol/lobby/ProgressionMessages.h"

namespace lodestep::devserver {

class Equipment : public Feature {
public:
    explicit Equipment(Realm& realm);

    // Three of a gem make one of the next level.
    static constexpr int kGemsComposed = 3;

private:
    CResponseEquipUpgrade Upgrade(Player& player, const CRequestEquipUpgrade& request);
    CResponseGemInlay Inlay(Player& player, const CRequestGemInlay& request);
    CResponseGemCompose Compose(Player& player, const CRequestGemCompose& request);

    Realm& m_Realm;
};

}  // namespace lodestep::devserver
