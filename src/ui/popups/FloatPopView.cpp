/*
 * Queues the text of each PopFloat event and lets Update hand one waiting text at a time to a free
 * label. A label comes back to the free queue when its FloatContiner calls back, so a text waits
 * both for a label and for the gap since the last start. NeedUpdate carries the request for more
 * updates while texts wait.
 */
#include "ui/popups/FloatPopView.h"

#include "engine/objects/Time.h"
#include "engine/widgets/text/Text.h"
#include "ui/widgets/FloatContiner.h"

namespace lodestep {
namespace {

constexpr size_t kLabelCount = 5;
constexpr float kSecondsBetweenTips = 0.4f;

}  // namespace

class FloatPopView::Label final : public IGroup {
public:
    void Start(std::string_view text) {
        Show();
        m_text->SetText(text);
    }

private:
    void Init() override {
        m_text = GetChild<Text>("Text");
        m_float = GetChild<FloatContiner>("");
        m_float->CallBack = [this] { Owner<FloatPopView>().OnLabelFinished(*this); };
    }
    // The callback captures a bare pointer to this label, so it is taken back before the label
    // goes.
    void OnDestroy() override { m_float->CallBack = nullptr; }

    Handle<Text> m_text;
    Handle<FloatContiner> m_float;
};

void FloatPopView::Init() {
    m_Layer = UILayer::Top;
    m_StackMode = StackMode::Overlay;
    for (size_t number = 1; number <= kLabelCount; ++number) {
        // The queue only points at the labels and does not own them.
        m_freeLabels.push_back(&*CreateGroup<Label>("Img_Text" + std::to_string(number)));
    }
}

void FloatPopView::OnReceiveLogicEvent(const EventPackage& package) {
    if (package.EventType == LogicEventType::PopFloat && !package.EventObject.empty()) {
        m_waitingTexts.push_back(package.EventObject[0].Text());
        NeedUpdate = true;
    }
}

void FloatPopView::Update() {
    // Read before the pop below, so one more Update follows the last text and clears the flag.
    NeedUpdate = !m_waitingTexts.empty();
    // The first tip is due at once. Of three queued together, with labels free, the others start a
    // little over 0.4 and 0.8 seconds later.
    const bool isDue =
        !m_lastStartTime || Time::RealTime() - *m_lastStartTime > kSecondsBetweenTips;
    if (m_waitingTexts.empty() || m_freeLabels.empty() || !isDue) {
        return;
    }
    m_lastStartTime = Time::RealTime();
    // A screen may have opened over the earlier tips.
    GetNode().SetAsLastSibling();
    m_freeLabels.front()->Start(m_waitingTexts.front());
    m_freeLabels.pop_front();
    m_waitingTexts.pop_front();
}

void FloatPopView::OnLabelFinished(Label& label) {
    label.Hide();
    m_freeLabels.push_back(&label);
    // A hidden view does no per-frame work, so tips still waiting would wait for the next one.
    if (m_freeLabels.size() == kLabelCount && m_waitingTexts.empty()) {
        Hide();
    }
}

}  // namespace lodestep
