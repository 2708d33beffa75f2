/*
 * Checks the merchant's upgrade screen: which upgrades are offered, which are shown as bought, and
 * whether the diamonds reach. What is bought is a bit mask on the account, one bit for an upgrade
 * id, so Open sets the money and the mask before it shows the view. Offers come first in the list
 * and bought upgrades after them.
 */
#include "support/UiFixture.h"

#include "content/tables/room/NpcDesc.h"
#include "core/GamePlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "net/account/GameChar.h"
#include "protocol/lobby/PlayerMessages.h"
#include "screens/progression/town/ShopUpgradeView.h"

namespace lodestep {
namespace {

constexpr std::string_view kList = "ShopUpgradeView/Image/Item/ScrollView/List";

class ShopUpgradeViewTest : public UiFixture {
protected:
    ShopUpgradeViewTest() { ViewRegistry::Register<ShopUpgradeView>(); }

    void Open(int diamonds, int mask) {
        GameChar& account = GamePlayer::CreateInstance();
        // Diamonds are the third entry of the money list.
        account.Init({.m_iUin = 7, .m_listMoney = {0, 0, diamonds}});
        account.SetShopUpgradeMask(mask);
        Views().ShowView(ViewId::ShopUpgradeView);
        Step();
    }
    static const Node& Goods(int index) { return At(kList).Child(index); }
    static std::string TextIn(const Node& goods, std::string_view path) {
        return goods.Find(path)->GetComponent<Text>()->GetText();
    }
};

TEST_F(ShopUpgradeViewTest, EachChainOffersItsNextUpgradeAndTheBoughtOnesFollow) {
    // Bought: the first shelf and both bomb bags.
    Open(40, 1 << 1 | 1 << 3 | 1 << 4);
    EXPECT_EQ(TextIn(Goods(0), "Txt_Title"), "加长货架·二");
    EXPECT_EQ(TextIn(Goods(1), "Txt_Title"), "钥匙串");
    EXPECT_EQ(TextIn(Goods(3), "Txt_Title"), "药水腰带");
    EXPECT_EQ(TextIn(Goods(4), "Txt_Title"), "加长货架");
    EXPECT_TRUE(Goods(4).Find("Img_Buyed")->ActiveInScene());
    EXPECT_FALSE(Goods(4).Find("Btn_Buy")->ActiveInScene());
    EXPECT_TRUE(Goods(6).Find("Img_Buyed")->ActiveInScene());
    // Entries are 233 wide with 21 added once: seven give 1652, and the five first offers of an
    // empty mask give 1186.
    EXPECT_FLOAT_EQ(At(kList).Size().x, 7 * 233 + 21);

    // 40 diamonds reach a price of 40 and no more.
    EXPECT_FALSE(Goods(0).Find("Btn_Buy")->GetComponent<Button>()->Interactable());
    EXPECT_TRUE(Goods(1).Find("Btn_Buy/Text_1")->ActiveInScene());
    Screenshot("shop-upgrades");
    Views().HideView(ViewId::ShopUpgradeView);
    Open(40, 0);
    EXPECT_EQ(TextIn(Goods(0), "Txt_Title"), "加长货架");
    EXPECT_TRUE(Goods(0).Find("Btn_Buy")->GetComponent<Button>()->Interactable());
    EXPECT_FLOAT_EQ(At(kList).Size().x, 5 * 233 + 21);
    Screenshot("shop-upgrades-all");
    // Each group shows its own picture.
    const std::array groups{"shelf", "bomb", "key", "sale", "potion"};
    for (size_t i = 0; i < groups.size(); ++i) {
        const SpritePtr& icon =
            Goods(static_cast<int>(i)).Find("Img_Icon")->GetComponent<Image>()->GetSprite();
        ASSERT_TRUE(icon) << groups[i];
        EXPECT_EQ(icon->Name(), groups[i]);
    }
}

TEST_F(ShopUpgradeViewTest, TheMerchantsRowGivesTheTitleAndTheLine) {
    Open(0, 0);
    NpcDesc merchant;
    merchant.m_name = "金算盘";
    merchant.m_dialogue = "要点什么？";
    // The event carries pointers, so the merchant has to live until the view has handled it.
    const std::vector<const NpcDesc*> rows{&merchant};
    SendLogicEventForce(ViewId::ShopUpgradeView, LogicEventType::ShowUpgradeView, {rows});
    Step();
    EXPECT_EQ(TextAt("ShopUpgradeView/Image/Txt_Title"), "金算盘");
    EXPECT_EQ(TextAt("ShopUpgradeView/Image/Txt_Desc"), "要点什么？");
    Screenshot("shop-merchant");
}

TEST_F(ShopUpgradeViewTest, AnIdSharesItsBitWithTheIdThirtyTwoBelow) {
    GamePlayer::CreateInstance().SetShopUpgradeMask(1 << 1);
    // The bit is the id modulo 32, so 33 falls on bit 1. The check reads the account alone and
    // needs no open view.
    EXPECT_TRUE(ShopUpgradeView::IsBuyed(33));
    EXPECT_TRUE(ShopUpgradeView::IsBuyed(1));
    EXPECT_FALSE(ShopUpgradeView::IsBuyed(2));
}

}  // namespace
}  // namespace lodestep
