// The overlay on which NPCs talk: an NPC bubble and a player bubble, shown a line at a time, for a
// task dialogue that ends in the task dialog, a plain dialogue by id, or one random remark.
#pragma once

#include "content/tables/reading/DescContianer.h"
#include "services/stores/TaskManager.h"
#include "ui/IView.h"
#include "ui/widgets/FreshLineHold.h"

namespace lodestep {

class Image;
class SizeFitter;
class Text;
struct NpcDesc;
struct NpcTalkDesc;

class TalkView final : public IView {
public:
    static constexpr ViewId kId = ViewId::TalkView;

    void OnReceiveLogicEvent(const EventPackage& package) override;
    // Ends the dialogue too, so that the next one starts afresh.
    EscapeState OnEscape() override;
    bool OnConfirmKey(Key) override;

private:
    void Init() override;
    void OnShow() override;

    void ShowTaskDesc();
    void ShowTalkDesc(const std::vector<const NpcDesc*>& rows);
    void ShowDialogue(int dialogueId, int npcId);

    void SetText();
    void OnBtnNextClick();
    void GoOn();  // a press or a key: the next line, unless this one has just appeared
    void EndDialogue();
    void ShowTaskDialog(const TaskData& task) const;
    void SetNPCText(std::string_view str, std::string_view headRes);
    void SetSelfText(std::string_view str);

    Handle<Image> m_imgBg;
    Handle<Image> m_imgHead;
    Handle<Text> m_txtNameNPC;
    Handle<Text> m_txtDesc;
    Handle<SizeFitter> m_contentSize;
    Handle<Image> m_imgBgSelf;
    Handle<Text> m_txtNameSelf;
    Handle<Text> m_txtDescSelf;
    Handle<SizeFitter> m_contentSizeSelf;

    const RowList<NpcTalkDesc>* m_listTalkDesc = nullptr;  // null while no dialogue is held
    size_t m_iIndex = 0;                                   // the next line to show
    TaskPtr m_taskData;
    bool m_bCommTalk = false;  // a plain dialogue rather than a task's
    int m_iNpcId = 0;
    FreshLineHold m_lineHold;  // from when the line on show appeared
};

}  // namespace lodestep
