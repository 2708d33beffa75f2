-- The toolbar: tools, what the paint and delete tools act on, doors and the tool world.
local toolbar = {}

local kTools = {Tool_Mouse = 0, Tool_Paint = 1, Tool_Delete = 2, Tool_Fill = 3,
                Tool_GamePlay = 4, Tool_Door = 5}
local kToolNames = {[0] = '选择', '画笔', '删除', '填充', '玩法', '门'}
local kPaintKinds = {'地板', '墙饰', '装饰', '地质', '怪物', '道具', '宝箱', '场景物', '设墙',
                     '设地板', '设顶层', '设墙层', '随机点', 'NPC', '随机地板'}
local kDeleteKinds = {'地板', '墙饰', '装饰', '地质', '怪物', '道具', '宝箱', '场景物', '随机点',
                      'NPC'}
-- The room types by the digit they give the terrain id. Digits 2 and 3 both make fight rooms, in
-- groups of ids of their own; 9 is the type of the tutorial's rooms.
local kRoomTypes = {'0 入口', '1 出口', '2 战斗', '3 战斗乙', '4 密藏', '5 商店', '6 隐藏',
                    '7 祭坛', '8 首领', '9 教学'}

local function Dropdown(root, name, options, value)
    local dropdown = root:Find(name):GetComponent('Dropdown')
    dropdown:SetOptions(options)
    dropdown:SetValue(value)
    return dropdown
end

local function Button(root, name, action)
    root:Find(name):GetComponent('Button'):OnClick(action)
end

local function Digits(from, to)
    local options = {}
    for i = from, to do
        options[#options + 1] = tostring(i)
    end
    return options
end

local roomName, level

-- The room panel follows a room that was loaded.
function toolbar.ShowRoom()
    roomName:SetText(Editor.RoomName())
    level:SetValue(Editor.World - 1)
end

function toolbar.Init(palette, room, layers, tasks)
    local root = Editor.Find('Canvas/Toolbar')
    for name, tool in pairs(kTools) do
        Button(root, name, function()
            Editor.SetTool(tool)
            Editor.SetMessage('工具： ' .. kToolNames[tool])
        end)
    end
    local paint = Dropdown(root, 'PaintKind', kPaintKinds, 0)
    paint:OnValueChanged(function(kind)
        -- What was chosen in another kind's palette would place the wrong thing, unframed.
        Editor.ClearChoice()
        if kind == palette.kRandomFloor then
            Editor.SetPaintType(0)
            palette.Fill(kind)
            palette.ChooseAll()
        else
            Editor.SetPaintType(kind)
            palette.Fill(kind)
            Editor.SetMessage('工具：画笔，' .. kPaintKinds[kind + 1])
        end
        Editor.SetTool(1)
    end)
    local delete = Dropdown(root, 'DeleteKind', kDeleteKinds, 0)
    delete:OnValueChanged(function(kind)
        Editor.SetDeleteType(kind)
        Editor.SetTool(2)
        Editor.SetMessage('工具：删除，' .. kDeleteKinds[kind + 1])
    end)
    local kDoorSides = {'上门', '下门', '左门', '右门', '上门 （另一态）', '下门 （另一态）',
                        '左门 （另一态）', '右门 （另一态）'}
    local door = Dropdown(root, 'DoorSide', kDoorSides, 0)
    door:OnValueChanged(function(side)
        Editor.DoorTool = side % 4 + 1
        Editor.SetDoorState(side >= 4 and 2 or 1)
        Editor.SetTool(5)
        Editor.SetMessage('工具：门，' .. kDoorSides[side + 1])
    end)
    local world = Dropdown(root, 'ToolWorld', {'工具世界 1', '工具世界 2', '工具世界 3'}, 0)
    Editor.SetToolWorld(1)
    world:OnValueChanged(function(value)
        Editor.SetToolWorld(value + 1)
        palette.Fill(paint:Value())
        if paint:Value() == palette.kRandomFloor then
            palette.ChooseAll()
        end
    end)
    -- A new room drops the room under edit: the author is asked first when it has unsaved edits.
    Button(root, 'NewRoom', function()
        Editor.AskBeforeDropping('新建房间', function()
            room.New(24, 12)
            toolbar.ShowRoom()
            layers.Refresh()
            tasks.Refresh()
        end)
    end)
    Button(root, 'OpenLoad', function() Editor.OpenLoad() end)
    Button(root, 'OpenSave', function() Editor.OpenSave() end)

    local canvas = Editor.Find('Canvas')
    local rooms = canvas:Find('MapInfo')
    level = Dropdown(rooms, 'Level', {'1', '2', '3'}, Editor.World - 1)
    roomName = rooms:Find('RoomName'):GetComponent('InputField')
    local load = canvas:Find('Load')
    Dropdown(load, 'World', Digits(1, 3), 0)
    Dropdown(load, 'Type', kRoomTypes, 0)
    Dropdown(load, 'RandomList', Digits(0, 9), 0)
    local save = canvas:Find('Save')
    Dropdown(save, 'MapType', kRoomTypes, 0)
    Dropdown(save, 'World', Digits(1, 3), 0)
    Dropdown(save, 'RandomListID', Digits(0, 9), 0)
    local enemy = canvas:Find('EnemyInfo')
    Dropdown(enemy, 'EnemyDrop', {'不掉落', '掉落一', '掉落二'}, 0)
    local object = canvas:Find('SceneObject')
    Dropdown(object, 'DropList', Editor.RewardOptions(), 0)
    local random = canvas:Find('RandomInfo')
    Dropdown(random, 'TypeList', {'other', 'chest', 'monster', 'sceneObject', 'relic'}, 0)
    local trap = canvas:Find('Trap')
    Dropdown(trap, 'Parter', Editor.ArrowPartners(), 0)
end

return toolbar
