-- A sample script-backed view, which the game itself never opens. It shows the first argument of
-- an event forced to it: LogicEventDispatcher.SendLogicEventForce("NoticeView", 0, {"text"})
NoticeView = {}

local function Close()
    NoticeView.CSBase:Hide()
end

function NoticeView.Init()
    local view = NoticeView.CSBase
    view:SetStackMode(StackMode.Overlay)
    view:AddUIClickListener("Img_Hide", Close)
    view:AddButtonListener("Img_Bg/Btn_Close", Close)
    NoticeView.content = view:GetChild("Img_Bg/Img_Paper/Txt_Content"):GetComponent("Text")
end

function NoticeView.OnReceiveLogicEvent(package)
    NoticeView.content:SetText(UIHelper.GetLanguageText(package.EventObject[1]))
end

function NoticeView.OnEscape()
    Close()
    return EscapeState.Hide
end
