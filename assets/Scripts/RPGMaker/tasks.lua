-- The current layer's tasks: what sets a drop off, where it stands, and a choice's entries.
local tasks = {}

local kTypes = {'打破', '点燃', '击杀', '献祭', '触发', '选择'}
local chosen = 0
local shownLayer
local text, kind, template, dropId

local function ShowLine()
    if chosen < 0 then
        text:SetText('没有任务')
    else
        text:SetText((chosen + 1) .. '/' .. Editor.TaskCount() .. ' ' .. Editor.TaskText(chosen))
    end
end

function tasks.Refresh()
    shownLayer = Editor.ChooseMapInfo
    local count = Editor.TaskCount()
    if chosen >= count then
        chosen = count - 1
    end
    if chosen < 0 and count > 0 then
        chosen = 0
    end
    if chosen >= 0 then
        Editor.ChooseTask(chosen)
    end
    ShowLine()
end

-- Every frame: the line follows what the room does to the chosen task, as a position placed with
-- 定位 does, and a change of layer shows that layer's task.
function tasks.Follow()
    if Editor.ChooseMapInfo ~= shownLayer or chosen >= Editor.TaskCount() then
        tasks.Refresh()
    else
        ShowLine()
    end
end

function tasks.Init()
    local root = Editor.Find('Canvas/Tasks')
    text = root:Find('TaskText'):GetComponent('Text')
    kind = root:Find('TaskType'):GetComponent('Dropdown')
    kind:SetOptions(kTypes)
    kind:SetValue(0)
    template = root:Find('TaskTemplate'):GetComponent('InputField')
    dropId = root:Find('TaskDrop'):GetComponent('InputField')
    local function Button(name, action)
        root:Find(name):GetComponent('Button'):OnClick(function()
            action()
            tasks.Refresh()
        end)
    end
    Button('AddTask', function()
        local id = tonumber(template:GetText()) or 0
        if Editor.AddTask(kind:Value(), math.floor(id), dropId:GetText()) then
            chosen = Editor.TaskCount() - 1
        else
            Editor.SetMessage('没有当前层，不能加任务')
        end
    end)
    Button('AddChoice', function()
        if not Editor.AddChoice(dropId:GetText()) then
            Editor.SetMessage('先选一个“选择”任务')
        end
    end)
    Button('DeleteTask', function() Editor.DeleteTask(chosen) end)
    Button('PrevTask', function() if chosen > 0 then chosen = chosen - 1 end end)
    Button('NextTask', function() if chosen + 1 < Editor.TaskCount() then chosen = chosen + 1 end end)
    Button('TaskPos', function()
        Editor.SetTool(4)
        Editor.SetMapInfoTool(3)
        Editor.SetMessage('点房间里任务的位置')
    end)
    Button('ChoicePos', function()
        Editor.SetTool(4)
        Editor.SetMapInfoTool(4)
        Editor.SetMessage('点房间里选项的位置')
    end)
    tasks.Refresh()
end

return tasks
