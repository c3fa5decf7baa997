/*
 * Draws one list row for a piece of clothing and, in the derived cell, its price or owned mark.
 * Init binds the child nodes and has to run before anything is shown; ShowPiece and ShowPrice then
 * fill them, and Clear resets the row id and the selection mark.
 */
#include "social/fashion/stylish_piece_cell.h"

#include <string>

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "social/fashion/stylish_config.h"
#include "ui/common_ui_tool.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

// Keeps the names equally long for ids below 1,000,000, so that text order matches number order: 5
// and 12 give 9000005 and 9000012, whereas plain "12" would sort before "5".
constexpr std::uint32_t kSortBase = 9'000'000;

}  // namespace

void StylishPieceCell::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    selectedSprite = BindNode("SelectedSprite");
    iconSprite = Bind<Sprite>("IconSprite");
    nameLabel = Bind<Label>("ItemNameLabel");
    descLabel = Bind<Label>("ItemDescLabel");
}

void StylishPieceCell::Clear() {
    IGridItemValue::Clear();
    rowId = 0;
    SetSelected(false);
}

void StylishPieceCell::SetSelected(bool selected) {
    selectedSprite->SetActive(selected);
}

void StylishPieceCell::ShowPiece(std::uint32_t id, const StylishConfig& piece) {
    rowId = id;
    // The icon is looked up with the player's role, not with the piece's own SexType.
    CommonUITool::SetStylishSprite(iconSprite, PlayerMgr::Instance().GetRoleType(), piece.StylishType,
                                   piece.Param);
    nameLabel->SetText(piece.Name);
    descLabel->SetText(piece.Desc);
    SetName(std::to_string(id + kSortBase));
}

void StylishPriceCell::Init(Handle<Node> node) {
    StylishPieceCell::Init(std::move(node));
    costLabel = Bind<Label>("CostContainer/CostLabel");
    currencySprite = Bind<Sprite>("CostContainer/DiamondSprite");
    hadBuyContainer = BindNode("HadBuyContainer");
    costContainer = BindNode("CostContainer");
}

void StylishPriceCell::ShowPrice(bool owned, std::uint32_t price, eCurrencyType currency) {
    hadBuyContainer->SetActive(owned);
    costContainer->SetActive(!owned);
    costLabel->SetText(std::to_string(price));
    CommonUITool::SetCurrencyType(currencySprite, currency);
}

}  // namespace wm
