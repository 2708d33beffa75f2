-- The room's layers: one game-play row each; the current one takes what is placed.
local layers = {}

local text, drop

function layers.Refresh()
    local count = Editor.LayerCount()
    local current = Editor.ChooseMapInfo
    local line = ''
    for i = 1, count do
        line = line .. (i == current and '[' .. i .. '] ' or i .. ' ')
    end
    text:SetText('层： ' .. line .. '\n当前 ' .. (current >= 1 and current or '无'))
    drop:SetValue(Editor.LayerDrop())
end

local function Select(number)
    if number >= 1 and number <= Editor.LayerCount() then
        Editor.SelectLayer(number)
    end
    layers.Refresh()
end

function layers.Init()
    local root = Editor.Find('Canvas/Layers')
    text = root:Find('List'):GetComponent('Text')
    drop = root:Find('Drop'):GetComponent('Dropdown')
    drop:SetOptions(Editor.RewardOptions())
    local function Button(name, action)
        root:Find(name):GetComponent('Button'):OnClick(function()
            action()
            layers.Refresh()
        end)
    end
    Button('Add', function()
        Editor.AddLayer()
        Select(Editor.LayerCount())
    end)
    Button('Up', function() Editor.MoveLayer(0, Editor.ChooseMapInfo - 1) end)
    Button('Down', function() Editor.MoveLayer(1, Editor.ChooseMapInfo - 1) end)
    Button('Delete', function()
        Editor.DeleteLayer(Editor.ChooseMapInfo - 1)
        Select(1)
    end)
    Button('Prev', function() Select(Editor.ChooseMapInfo - 1) end)
    Button('Next', function() Select(Editor.ChooseMapInfo + 1) end)
    Button('DropPos', function()
        Editor.SetTool(4)
        Editor.SetMapInfoTool(2)
        Editor.SetMessage('点房间里的掉落点')
    end)
    drop:OnValueChanged(function(value) Editor.SetLayerDrop(value) end)
    layers.Refresh()
end

return layers
