/*
 * Answers questions about outfits from the table kParts, and keeps an outfit consistent when one
 * part of it changes. Lookups search the table by part or by type, so node names, icon names,
 * bundle names and record fields all come from the same rows. SetAvatarInfo writes the chosen id
 * into the record and then lets the matching FitTo helper adjust the body, leg, shorts and socks
 * fields around it.
 */
#include "world/model/avatar_tool.h"

#include "engine/base/format.h"
#include "protocol/world/avatar.pb.h"

namespace wm {
namespace {

using enum eAvatarPartType;
using enum ePlayerRoleType;
using enum eStylishType;
using Outfit = MSG::MsgPlayerAvatarInfo;

struct PartInfo {
    eAvatarPartType part;
    eStylishType type;
    const char* mainName;
    // The field of the outfit record that holds the id, through which one piece of code can read
    // or write any type.
    std::uint32_t Outfit::* field;
};

// The two hair rows share a type and a field, so one id dresses both nodes. Their order matters:
// the first row of a type answers for it, for instance in the icon name.
constexpr PartInfo kParts[] = {
    {eAPT_Hair, eST_Hair, "hair", &Outfit::hair},
    {eAPT_Hair2, eST_Hair, "hair2", &Outfit::hair},
    {eAPT_Hat, eST_Hat, "hat", &Outfit::hat},
    {eAPT_Face, eST_Face, "face", &Outfit::face},
    {eAPT_Body, eST_Body, "body", &Outfit::body},
    {eAPT_Leg, eST_Leg, "leg", &Outfit::leg},
    {eAPT_Shoe, eST_Shoe, "shoe", &Outfit::shoe},
    {eAPT_Bag, eST_Bag, "bag", &Outfit::bag},
    {eAPT_Watch, eST_Watch, "watch", &Outfit::watch},
    {eAPT_Accessory, eST_Accessory, "accessory", &Outfit::accessory},
    {eAPT_Shorts, eST_Shorts, "shorts", &Outfit::shorts},
    {eAPT_Socks, eST_Socks, "socks", &Outfit::socks},
};

constexpr std::uint32_t kLongBodies[] = {2, 3, 4, 5, 12, 13, 14, 30};
constexpr std::uint32_t kPlainBody = 1;
constexpr std::uint32_t kPlainLeg = 1;
constexpr std::uint32_t kPlainSocks = 1;
constexpr std::uint32_t kPlainShorts = 28;

const PartInfo* FirstPartOf(eStylishType type) {
    const auto found = std::ranges::find(kParts, type, &PartInfo::type);
    return found == std::end(kParts) ? nullptr : found;
}

void WearSocks(Outfit& info) {
    if (info.socks == 0) {
        info.socks = kPlainSocks;
    }
}

void TakeOffLongBody(Outfit& info, ePlayerRoleType role) {
    if (AvatarTool::IsLongBody(role, info.body)) {
        info.body = kPlainBody;
    }
}

void FitToBody(Outfit& info, ePlayerRoleType role) {
    // A female in body 12 with leg 5 and no socks ends with leg 0, shorts 0 and socks 1.
    if (AvatarTool::IsLongBody(role, info.body)) {
        info.leg = 0;
        info.shorts = 0;
        // Leaving a dress for body 1 finds neither trousers nor shorts, so plain trousers go on
        // and the socks come off.
        WearSocks(info);
    } else if (info.shorts == 0 && info.leg == 0) {
        info.socks = 0;
        info.leg = kPlainLeg;
    }
}

// Trousers replace shorts and socks, and a dress gives way to the plain body.
void FitToLeg(Outfit& info, ePlayerRoleType role) {
    info.shorts = 0;
    info.socks = 0;
    TakeOffLongBody(info, role);
}

// With body 3, leg 5 and no socks, choosing shorts gives leg 0, socks 1 and body 1.
void FitToShorts(Outfit& info, ePlayerRoleType role) {
    info.leg = 0;
    WearSocks(info);
    TakeOffLongBody(info, role);
}

// Socks go with a dress or with shorts but not with trousers. With body 1, leg 5 and no shorts,
// the result is leg 0 and shorts 28, while a dress stays on.
void FitToSocks(Outfit& info, ePlayerRoleType role) {
    info.leg = 0;
    if (AvatarTool::IsLongBody(role, info.body)) {
        info.shorts = 0;
    } else if (info.shorts == 0) {
        info.shorts = kPlainShorts;
    }
}

}  // namespace

List<eAvatarPartType> AvatarTool::GetStylishAvatarType(eStylishType type) {
    List<eAvatarPartType> parts;
    for (const PartInfo& info : kParts) {
        if (info.type == type) {
            parts.push_back(info.part);
        }
    }
    return parts;
}

std::uint32_t AvatarTool::GetAvatarParam(const Outfit& info, eStylishType type) {
    const PartInfo* part = FirstPartOf(type);
    return part ? info.*part->field : 0;
}

void AvatarTool::SetAvatarInfo(Outfit& info, ePlayerRoleType role, eStylishType type, std::uint32_t id) {
    const PartInfo* part = FirstPartOf(type);
    // An unknown type, or shorts and socks for a male, leaves the record untouched.
    if (!part || (role == ePST_RoleMale && (type == eST_Shorts || type == eST_Socks))) {
        return;
    }
    // Written before the helpers run, since they judge the new outfit: FitToBody, for one, tests
    // the new body id.
    info.*part->field = id;
    if (type == eST_Body) {
        FitToBody(info, role);
    } else if (type == eST_Leg) {
        FitToLeg(info, role);
    } else if (type == eST_Shorts) {
        FitToShorts(info, role);
    } else if (type == eST_Socks) {
        FitToSocks(info, role);
    }
}

bool AvatarTool::IsLongBody(ePlayerRoleType role, std::uint32_t bodyId) {
    // The ids count only for the female role, so body 2 on a male is an ordinary body.
    return role == ePST_RoleFemale && std::ranges::count(kLongBodies, bodyId) > 0;
}

std::string AvatarTool::GetAvatarMainName(eAvatarPartType part) {
    const auto found = std::ranges::find(kParts, part, &PartInfo::part);
    return found == std::end(kParts) ? "" : found->mainName;
}

std::string AvatarTool::GetAvatarFullName(eAvatarPartType part, std::uint32_t id) {
    // Pads to three digits, so 7 becomes "007", while 1234 keeps its four.
    return Format("{0}-{1:D3}", GetAvatarMainName(part), id);
}

std::string AvatarTool::GetStylishSpriteName(ePlayerRoleType role, eStylishType type, std::uint32_t id) {
    // Takes the first part without a test, so the type must have a row in kParts.
    const std::string fullName = GetAvatarFullName(GetStylishAvatarType(type).front(), id);
    return Format(role == ePST_RoleMale ? "boy_{0}" : "girl_{0}", fullName);
}

std::string AvatarTool::GetAvatarAssetBundleName(eAvatarPartType part, ePlayerRoleType role) {
    // Both hair parts share one bundle, so "hair2" of a male also leads to "male_hair". A part
    // without a row, or any other role, gives an empty name.
    const std::string word = GetAvatarMainName(part == eAPT_Hair2 ? eAPT_Hair : part);
    if (word.empty() || (role != ePST_RoleMale && role != ePST_RoleFemale)) {
        return {};
    }
    return Format(role == ePST_RoleMale ? "male_{0}" : "female_{0}", word);
}

}  // namespace wm
