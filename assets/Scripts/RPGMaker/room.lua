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

-- A loaded room is saved under a new id, and its old rows go with that save. A room read back
-- after a save keeps the save's notice on the screen.
function room.Load(id, notice)
    local problem = Editor.Rebuild(id)
    if problem ~= '' then
        Editor.SetMessage('读不了房间 ' .. id .. ': ' .. problem)
        return false
    end
    Editor.SetNeedDel(id)
    if notice ~= nil and notice ~= '' then
        Editor.SetMessage(notice)
    else
        Editor.SetMessage('已读取房间 ' .. id .. '；保存时换新号并删去旧行')
    end
    return true
end

return room
