-- The charge window: the diamond packs, each paid through the channel's payment. A pack that was never bought
-- shows the bonus that its first purchase adds, as the store's charge page does.
local VipBuyUI = singleton("Hot.VipBuyUI", BaseUI)

local kRows = 6
local kDiamondPack = 1

function VipBuyUI:Construct()
    self.rows = {}
end

function VipBuyUI:OnInitUICtrl()
    self:CloseOnClick("BgContainer/CloseButton")
    self:CloseOnClick("BgContainer/BlurButton")
    for place = 1, kRows do
        local path = "PackContainer/PackButton" .. place
        local row = {
            node = self:BindNode(path),
            name = self:Bind(path .. "/NameLabel", Label),
            diamonds = self:Bind(path .. "/DiamondLabel", Label),
            price = self:Bind(path .. "/PriceLabel", Label),
            bonus = self:BindNode(path .. "/FirstChargeContainer"),
            bonusDiamonds = self:Bind(path .. "/FirstChargeContainer/BonusLabel", Label),
        }
        self:OnClick(path, function()
            if row.chargeId then
                OfficialPayUI.Instance():ShowByChargeCfgId(row.chargeId)
            end
        end)
        self.rows[place] = row
    end
end

function VipBuyUI:OnPreOpen()
    BaseUI.OnPreOpen(self)
    self.chargeSubscription = ChargeMgr.Instance():OnChargeInfoAction(function() self:RefreshBonuses() end)
    local packs = {}
    local products = ChargeConfig.GetConfigList()
    for index = 1, #products do
        local product = products[index]
        if product:GetChargeType() == kDiamondPack then
            packs[#packs + 1] = product
        end
    end
    for place, row in ipairs(self.rows) do
        local product = packs[place]
        row.node:SetActive(product ~= nil)
        row.chargeId = product and product.ID
        row.diamondCount = product and product.Diamond
        if product then
            row.name:SetText(product.Name)
            row.diamonds:SetText(tostring(product.Diamond))
            row.price:SetText(product:PriceText())
        end
    end
    self:RefreshBonuses()
end

function VipBuyUI:OnPreClose()
    if self.chargeSubscription then
        self.chargeSubscription:Cancel()
        self.chargeSubscription = nil
    end
    BaseUI.OnPreClose(self)
end

function VipBuyUI:RefreshBonuses()
    for _, row in ipairs(self.rows) do
        local isFirst = row.chargeId ~= nil and ChargeMgr.Instance():GetChargeNumber(row.chargeId) == 0
        row.bonus:SetActive(isFirst)
        if isFirst then
            row.bonusDiamonds:SetText(tostring(row.diamondCount))
        end
    end
end
