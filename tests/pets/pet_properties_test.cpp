/*
 * Checks the properties panel against a pet from storage: a preview with higher values must show
 * its gains beside the stored figures, and the friendship must light the right number of hearts.
 * The fixture opens the window for that pet, then the tests build a panel on the window's nodes
 * and feed altered copies to Refresh, so the stored pet stays the baseline.
 */
#include "engine/gui/label.h"
#include "pets/growth_tab_test.h"
#include "pets/items/pet_use_item_pet_container.h"
#include "pets/items/pet_use_item_ui.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/reflection.h"

namespace wm {
namespace {

/// The use-item window's properties panel over a stored Pebbit, the team being full.
class PetPropertiesGallery : public test::GrowthTabTest {
protected:
    PetPropertiesGallery() : GrowthTabTest({"openfunc 1", "addpet 13 8 6"}) {
        stored = PetMgr::Instance().GetBagAllPetInfo().Values()[0];
        PetUseItemUI::Instance().Show(stored, PetUseItemTypes::Friendship);
        Settle();
    }

    std::string Friendship() const {
        return TextOf("PetBasePropertiesContainer/FSContainer/FriendshipLabel");
    }

    // Hearts are numbered from 1 and a lit one is an active node, so the result runs from 0 to
    // kHearts.
    int Hearts() {
        int shown = 0;
        for (int heart = 1; heart <= PetBasePropertiesContainer::kHearts; ++heart) {
            shown += Find(Format("FSContainer/HeartContainer/Heart{0}Sprite", heart))->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    Ref<MSG::MsgPetInfo> stored;
};

TEST_F(PetPropertiesGallery, AStoredPetIsItsOwnBaseAndAPreviewShowsItsGains) {
    PetBasePropertiesContainer panel(Find("PetUseItemUI/PetBasePropertiesContainer"));
    EXPECT_EQ(TextOf("AttrContainer/AttrTitleLabel1/AddValue"), "");
    EXPECT_EQ(Friendship(), Format("{0}/255", stored->friendShip));

    // Raising the fields of stored itself would also move the figure from which the expected text
    // is built.
    const auto preview = DeepCopy(stored);
    preview->level += 2;
    preview->friendShip += 30;
    // With 1 hit point in the copy, equal numbers around the slash cannot come from the copied
    // value.
    preview->hp = 1;
    panel.Refresh(preview);
    EXPECT_EQ(TextOf("LevelWidget/NumberLabel"), "Lv.10");
    EXPECT_EQ(TextOf("AttrContainer/AttrTitleLabel1/AddValue").front(), '+');
    EXPECT_EQ(Friendship(), Format("{0}+30/255", stored->friendShip)) << "the gain in green";
    const std::string hp = TextOf("HpWidget/HpProgressBar/NumberLabel");
    EXPECT_EQ(hp.substr(0, hp.find('/')), hp.substr(hp.find('/') + 1))
        << "a level gained refills the hit points";
    ShotAtEveryShape("pet_properties_preview");
}

TEST_F(PetPropertiesGallery, HeartsFollowTheFriendshipAndTheLabelTheLastHeart) {
    PetBasePropertiesContainer panel(Find("PetUseItemUI/PetBasePropertiesContainer"));
    const Handle<Node> label = Find("FSContainer/FriendshipLabel");
    // A heart takes 51 points and moves the label 30 to the right from -195: 255 gives 5 hearts
    // and -195 + 150 = -45, while 50 is one short of the first.
    for (const auto& [friendship, hearts, x] :
         {std::tuple{50U, 0, -195.0F}, {51U, 1, -165.0F}, {255U, 5, -45.0F}}) {
        const auto copy = DeepCopy(stored);
        copy->friendShip = friendship;
        panel.Refresh(copy);
        EXPECT_EQ(Hearts(), hearts) << friendship;
        EXPECT_FLOAT_EQ(label->LocalPosition().x, x) << friendship;
    }
}

}  // namespace
}  // namespace wm
