-- The room editor's scripts: they build the room's grid, fill the palettes and option lists,
-- switch tools and rebuild rooms. The compiled editor does none of this itself.
local room = require('room')
local toolbar = require('toolbar')
local palette = require('palette')
local layers = require('layers')
local tasks = require('tasks')

-- The parents of floors, of textures and decorations, and of what is placed: at the origin, unscaled.
Editor.BackgroundBase = Editor.CreateObject('BackgroundBase')
Editor.MapTextureBase = Editor.CreateObject('MapTextureBase')
Editor.BreakItemTopBase = Editor.CreateObject('BreakItemTopBase')

Editor.FillRewards()
Editor.FillRandomLists()
room.New(24, 12)
palette.Init()
toolbar.Init(palette, room, layers, tasks)
layers.Init()
tasks.Init()
-- A click on the message line puts it away, so that the cells under a long one can be reached.
Editor.Find('Canvas/Message'):GetComponent('Button'):OnClick(function()
    Editor.SetMessage('')
end)
-- Rows of the game-play table that share an id are named as the editor starts.
local repeated = Editor.RepeatedRows()
if repeated ~= '' then
    Editor.SetMessage(repeated)
end

-- The load panel and the export both ask for a room; each ask is rebuilt here, the room under
-- edit too, so that a load throws its edits away.
Editor.EveryFrame(function()
    local id = Editor.TakeLoad()
    if id ~= 0 then
        -- A save changed the tables under the editor, and asked for this id.
        local notice = Editor.TakeSaveNotice()
        Editor.ReloadTables()
        room.Load(id, notice)
        toolbar.ShowRoom()
        layers.Refresh()
        tasks.Refresh()
    end
    tasks.Follow()
end)
