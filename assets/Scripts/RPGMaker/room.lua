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
-- What the room names and the editor cannot place is told too: a save would leave it out.
function room.Load(id, notice)
    local result = Editor.Rebuild(id)
    local problem, leftOut = result[1], result[2]
    if problem ~= '' then
        Editor.SetMessage('读不了房间 ' .. id .. ': ' .. problem)
        return false
    end
    Editor.SetNeedDel(id)
    local message = '已读取房间 ' .. id .. '；保存时换新号并删去旧行'
    if notice ~= nil and notice ~= '' then
        message = notice
    end
    -- A row id that other rows share: the room is its first row, and a save removes only that.
    local repeated = Editor.RepeatedRowsOf(id)
    if repeated ~= '' then
        message = message .. '\n' .. repeated
    end
    if leftOut ~= '' then
        message = message .. '\n' .. leftOut .. '；保存会丢掉它们'
    end
    -- What would keep the room out of a run: a size other than the run's, bare cells, doors.
    if result[3] ~= '' then
        message = message .. '\n' .. result[3]
    end
    Editor.SetMessage(message)
    return true
end

return room
