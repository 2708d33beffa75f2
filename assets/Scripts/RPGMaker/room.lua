-- The room's grid: a new empty one, or a saved room rebuilt from its id.
local room = {}

function room.New(width, height)
    Editor.ClearRoom(width, height)
    for row = 0, height - 1 do
        for column = 0, width - 1 do
            Editor.CreateCell(column, row)
        end
    end
    Editor.SetMessage('新房间 ' .. width .. ' x ' .. height)
end

-- A loaded room is saved under a new id, and its old rows go with that save.
function room.Load(id)
    local problem = Editor.Rebuild(id)
    if problem ~= '' then
        Editor.SetMessage('读不了房间 ' .. id .. ': ' .. problem)
        return false
    end
    Editor.SetNeedDel(id)
    Editor.SetMessage('已读取房间 ' .. id .. '；保存时换新号并删去旧行')
    return true
end

return room
