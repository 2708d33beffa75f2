-- The palette: a button with a picture for each template the paint kind can place.
local palette = {}

local kPageSize = 12
local entries = {}
local page = 0
local content, pattern, title
-- The buttons of the page with their entries, and the paths that random painting picks among.
local buttons = {}
local randomPaths = {}

-- The paint kind that paints a random pick of the plain floor tiles.
palette.kRandomFloor = 14

-- Template folders of the terrain kinds, by world; the placed kinds come from their tables. The
-- random floor picks among the plain floor tiles only: pits, rock, paving, shade and the path arrow
-- are each meant for cells of their own.
local function TerrainFolders(kind, world)
    local w = '/World' .. world
    if kind == palette.kRandomFloor then
        return {'Prefabs/Background' .. w .. '/RandomRoad'}
    elseif kind == 0 then
        return {'Prefabs/Background' .. w, 'Prefabs/Background/Public'}
    elseif kind == 1 then
        return {'Prefabs/MapTexture' .. w, 'Prefabs/MapTexture/Public'}
    elseif kind == 2 then
        return {'Prefabs/Decorate' .. w, 'Prefabs/Decorate/Public'}
    end
    return {}
end

local kTables = {[3] = 'geology', [4] = 'monster', [5] = 'item', [6] = 'chest',
                 [7] = 'sceneObject', [13] = 'npc'}

local function NameOf(path)
    return path:match('([^/]+)$') or path
end

-- What paints is framed: the chosen template, or every one that random painting picks among.
local function MarkChosen()
    for _, shown in ipairs(buttons) do
        local path = shown.entry.path
        local chosen
        if Editor.IsRandom then
            chosen = randomPaths[path] == true
        else
            chosen = path == Editor.ChoosePath
        end
        shown.button:Find('Selected'):SetActive(chosen)
    end
end

local function Show()
    for i = content:ChildCount() - 1, 0, -1 do
        content:Child(i):Destroy()
    end
    buttons = {}
    local first = page * kPageSize + 1
    for i = first, math.min(#entries, first + kPageSize - 1) do
        local entry = entries[i]
        local button = Editor.CloneInto(pattern, content)
        button:Find('Name'):GetComponent('Text'):SetText(entry.name)
        -- A picture that is missing is marked, and its cause told when the entry is chosen.
        local fault = Editor.SetPicture(button:Find('Picture'), entry.path,
                                        entry.monster and entry.id or 0)
        button:Find('Missing'):SetActive(fault ~= '')
        button:GetComponent('Button'):OnClick(function()
            local chosen = Editor.Choose(entry.path, entry.id)
            if fault ~= '' then
                Editor.SetMessage((chosen and '已选： ' or '选不了： ') .. entry.name ..
                                  '\n缺图：' .. fault)
            elseif chosen then
                Editor.SetMessage('已选： ' .. entry.name)
            end
            MarkChosen()
        end)
        buttons[#buttons + 1] = {button = button, entry = entry}
    end
    MarkChosen()
    local pages = math.max(1, math.ceil(#entries / kPageSize))
    title:SetText('素材 ' .. (page + 1) .. '/' .. pages .. '  (' .. #entries .. ')')
end

function palette.Fill(kind)
    entries = {}
    page = 0
    local tableName = kTables[kind]
    if tableName then
        for _, line in ipairs(Editor.TableTemplates(tableName)) do
            local id, path, name = line:match('^(%-?%d+)|([^|]*)|(.*)$')
            entries[#entries + 1] = {id = tonumber(id), path = path, name = name,
                                     monster = tableName == 'monster'}
        end
    else
        local world = math.max(1, Editor.ToolWorld())
        for _, folder in ipairs(TerrainFolders(kind, world)) do
            for _, path in ipairs(Editor.ListTemplates(folder)) do
                entries[#entries + 1] = {id = 0, path = path, name = NameOf(path)}
            end
        end
    end
    Show()
end

-- Random painting picks among every template the palette shows.
function palette.ChooseAll()
    local paths = {}
    randomPaths = {}
    for _, entry in ipairs(entries) do
        paths[#paths + 1] = entry.path
        randomPaths[entry.path] = true
    end
    Editor.ChooseRandom(paths)
    MarkChosen()
    Editor.SetMessage('随机画 ' .. #paths .. ' 种')
end

function palette.Init()
    local root = Editor.Find('Canvas/Palette')
    content = root:Find('Content')
    pattern = root:Find('Pattern')
    title = root:Find('Title'):GetComponent('Text')
    root:Find('PrevPage'):GetComponent('Button'):OnClick(function()
        if page > 0 then
            page = page - 1
            Show()
        end
    end)
    root:Find('NextPage'):GetComponent('Button'):OnClick(function()
        if (page + 1) * kPageSize < #entries then
            page = page + 1
            Show()
        end
    end)
    palette.Fill(0)
end

return palette
