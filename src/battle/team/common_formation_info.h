#pragma once

#include <string>

#include "battle/team/common_pet_team_type.h"
#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "quests/functions/function_token_type.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Node;

enum class eFormationStyle : int { Normal = 1, NormalPvp = 2, ContainReserve = 3 };

/// What the formation window edits. Without callbacks, that is the server-kept team `teamType`.
struct CommonFormationInfo {
    using Pet = Ref<MSG::MsgPetInfo>;

    CommonFormationInfo(eCommonPetTeamType team, eFormationStyle style)
        : teamType(team), formationStyle(style) {}
    CommonFormationInfo(eFunctionTokenType function, eFormationStyle style)
        : funcTokenType(function), formationStyle(style) {}

    List<Pet> GetPetList() const;
    bool Contains(const Pet& pet) const;

    /// Removes a pet that is in the formation already.
    void AddPet(const Pet& pet) const;
    void RemovePet(const Pet& pet) const;
    void OnConfirmClick() const;
    void Refresh(Handle<Node> container) const { customRefresh(container); }

    eCommonPetTeamType teamType{};
    eFunctionTokenType funcTokenType{};
    eFormationStyle formationStyle;
    int limitCount = 0;
    std::string buttonText;

    /// In place of the requests for the server-kept team.
    Action<Pet> onAdd;
    Action<Pet> onRemove;

    /// False stops the change.
    Callback<bool(Pet)> customAddLimit;
    Callback<bool(Pet)> customRemoveLimit;

    /// The team in the style `Normal` (optional), in `NormalPvp`, and the two of `ContainReserve`.
    Callback<List<Pet>()> onGetTeamPetList;
    Callback<List<Pet>()> getPvpFormationPetList;
    Callback<List<Pet>()> getEmbattlePetList;
    Callback<List<Pet>()> getPreparePetList;

    /// When the window opens, and closes.
    Action<> RegisterFocusAction;
    Action<> UnRegisterFocusAction;
    Action<> onConfirmClickAction;

    /// In a forest formation: the pet that was dragged, and the one it was dropped on.
    Action<Pet, Pet> OnExchangePetInfo;

    /// With the style's container, at each redraw.
    Action<Handle<Node>> customRefresh;
};

}  // namespace wm
