// The social screens over the shipped content, with a signed-in player and empty stores.
#pragma once

#include "support/UiFixture.h"

namespace lodestep {

class SocialFixture : public UiFixture {
protected:
    SocialFixture();
    ~SocialFixture() override;

    static constexpr int kOwnUin = 1001;
};

}  // namespace lodestep
