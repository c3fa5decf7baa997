/*
 * Visits three of the townsfolk who sell things: goods for gold, a new hairstyle and clothes. The
 * purse and the errand are set on the server first, and the journey waits for the client to hear
 * of it before it spends. Each visit goes through the same talk, from the walk up to the service
 * button, and the results are read from the client's managers, its windows and the wire log. The
 * visits share one purse, so the sums in the first depend on the starting amounts.
 */
#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "protocol/world/avatar.pb.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "world/model/actor_avatar.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kShopkeeper = 100003;
constexpr std::uint32_t kHairdresser = 100004;
constexpr std::uint32_t kTailor = 100005;
constexpr std::uint32_t kDewTonic = 100100;
// A spot in the lower part of the screen, clear of the buttons, where a tap moves the talk on.
constexpr Vec2 kNextLine{0, -380};

// Reads the avatar that the player's figure wears, so a preview in the shop window does not count
// as the new hair.
std::uint32_t WornHair() {
    const Ref<PlayerObject>& player = PlayerMgr::Instance().GetPlayerObject();
    return player->GetActorAvatar()->GetAvatarInfo()->hair;
}

class NpcStoreJourney : public Journey {
protected:
    /// Walks up to the NPC, reads its greeting and presses the service button.
    void OpenService(std::uint32_t npcCfgId, std::string_view greeting, std::string_view button) {
        // The greeting proves that the walk up is over and the talk has begun. The service buttons
        // come only after the next line, hence the tap between the two waits.
        TapNpc(npcCfgId);
        WaitForText(greeting);
        TapAt(kNextLine);
        const std::string path = "NpcTalkUI/ButtonContainer/" + std::string(button);
        WaitFor(path);
        Tap(path);
    }
};

TEST_F(NpcStoreJourney, NpcStore) {
    EnterWorld();
    Server().WithSession([](sandbox::Session& session) {
        sandbox::RunGmCommand(session, "setcurrency 1 2000");
        sandbox::RunGmCommand(session, "setcurrency 2 100");
        // The hairdresser's and the tailor's errand is done, so that they talk shop at once.
        sandbox::RunGmCommand(session, "setquest 101 6");
    });
    // The commands run on the server, so the client's purse follows a little later. Going on too
    // soon would let the shop judge by the old amounts.
    WaitUntil("the purse", [] {
        const CurrencyMgr& purse = CurrencyMgr::Instance();
        return purse.GetCurrencyNumber(eCurrencyType::eCT_Gold) == 2000 &&
               purse.GetCurrencyNumber(eCurrencyType::eCT_Diamond) == 100;
    });
    // The starting stock is remembered because the role may already hold some tonics.
    const std::uint32_t tonics = ItemMgr::Instance().GetItemNumber(kDewTonic);

    OpenService(kShopkeeper, "Fresh loaves", "Button7");
    WaitFor("NpcStoreUI");
    Shot("npc_store_shelf");
    TapText("Dew Tonic");
    WaitFor("BuyItemUI");
    // The count starts at one, so two taps make it three.
    Tap("BuyItemUI/AddOneButton");
    Tap("BuyItemUI/AddOneButton");
    Shot("npc_store_count");
    Tap("BuyItemUI/BuyButton");
    WaitForText("Bought!");
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kDewTonic), tonics + 3);
    EXPECT_EQ(TextOf("BuyItemUI/ItemInfoContainer/OwnItemContainer/NumberLabel"), std::to_string(tonics))
        << "the count held is written when the goods are shown";
    // Three tonics took 900 of the 2000 gold, 300 for one, and left 1100.
    EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold), 1100U);

    // Far more than the purse holds: a hint, and nothing is asked of the server.
    Tap("BuyItemUI/AddTenButton");
    // Twenty more tonics would cost 6000 gold at 300 each, against the 1100 left.
    Tap("BuyItemUI/AddTenButton");
    Tap("BuyItemUI/BuyButton");
    WaitForText("enough gold");
    Shot("npc_store_short");
    // The one request is the purchase that went through before.
    EXPECT_EQ(Server().Wire().Count(MSG_NPC_STORE_BUY_REQ), 1);
    Tap("BuyItemUI/BgContainer/CloseButton");
    WaitUntilGone("BuyItemUI");
    Tap("NpcStoreUI/BackContainer/BackButton");
    WaitUntilGone("NpcStoreUI");

    OpenService(kHairdresser, "A new look", "Button5");
    WaitFor("NpcHairStoreUI");
    // Gives the window time to settle, so that the missing buy button is a result and not just a
    // window still being filled.
    RunFor(0.5F);
    EXPECT_TRUE(Shows("Worn"));
    EXPECT_FALSE(IsShown("NpcHairStoreUI/BuyButton")) << "the worn style is chosen, and is no change";
    TapText("Copper Curls");
    RunFor(0.5F);
    Shot("npc_store_hair_preview");
    Tap("NpcHairStoreUI/BuyButton");
    WaitForText("Change your hair to Copper Curls?");
    TapText("OK");
    WaitUntilGone("NpcHairStoreUI");
    // The window closes on its own account, so the figure's hair is awaited separately.
    WaitUntil("the new hair", [] { return WornHair() == 3; });
    Shot("npc_store_new_hair");

    OpenService(kTailor, "Every stitch", "Button6");
    WaitFor("NpcStylishStoreUI");
    TapText("Straw Hat");
    RunFor(0.5F);
    Shot("npc_store_try_on");
    Tap("NpcStylishStoreUI/BuyButton");
    WaitForText("dealt with your order");
    Shot("npc_store_clothes_bought");
}

}  // namespace
}  // namespace wm
