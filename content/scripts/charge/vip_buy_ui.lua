-- The charge window: the diamond packs, each paid through the channel's payment.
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
        if product then
            row.name:SetText(product.Name)
            row.diamonds:SetText(tostring(product.Diamond))
            row.price:SetText(product:PriceText())
        end
    end
end
